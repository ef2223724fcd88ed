#include "bridges/resources_manager.h"

#include "engine/render/texture.h"

namespace {

engine::Resources& Engine() { return engine::Resources::Instance(); }

}  // namespace

std::shared_ptr<engine::Asset> ResourcesManager::Live(std::string_view path) {
  const Entries& cache = m_resourcesDatas;
  const auto it = cache.find(path);
  return it == cache.end() ? nullptr : it->second.lock();
}

std::shared_ptr<engine::Asset> ResourcesManager::LoadEntry(std::string_view path) {
  Entries& cache = m_resourcesDatas;
  auto it = cache.find(path);
  if (it != cache.end()) {
    if (std::shared_ptr<engine::Asset> asset = it->second.lock()) return asset;
  }
  // The engine warns of a missing path; here a miss is an answer the caller tests, so ask first.
  std::shared_ptr<engine::Asset> asset = Engine().Exists(path) ? Engine().LoadAsset(path) : nullptr;
  if (it == cache.end()) {
    cache.emplace(std::string(path), asset);
  } else {
    it->second = asset;
  }
  return asset;
}

std::shared_ptr<engine::ResourceRequest> ResourcesManager::StartRead(const std::string& path) {
  return Engine().Exists(path) ? Engine().LoadAsync(path) : nullptr;
}

void ResourcesManager::StoreLoaded(const std::string& path, const std::shared_ptr<engine::Asset>& asset) {
  Entries& cache = m_resourcesDatas;
  auto it = cache.find(path);
  if (it == cache.end()) {
    cache.emplace(path, asset);
  } else if (it->second.expired()) {
    it->second = asset;
  }
}

ResourcesManager::ReadGuard::~ReadGuard() {
  if (request && !request->IsDone()) Engine().Cancel(*request);
}

void ResourcesManager::UnLoadAsync(int key) {
  MyCoroutine::CoroutineManager::DestroyCoroutine(static_cast<int>(MyCoroutine::CoroutineType::Resources), key);
}

void ResourcesManager::Unload(std::initializer_list<std::string_view> paths) {
  Entries& cache = m_resourcesDatas;
  for (std::string_view path : paths) {
    if (const auto it = cache.find(path); it != cache.end()) cache.erase(it);
    // The engine forgets it too, also when it was loaded past the gate (a template instantiated by path),
    // so that it is freed once its holders let go; nothing held is destroyed.
    Engine().Release(path);
  }
}

std::shared_ptr<engine::Texture> ResourcesManager::LoadTextureByBytes(std::string_view path) {
  const std::shared_ptr<engine::TextAsset> bytes = Load<engine::TextAsset>(path);
  if (!bytes) return nullptr;
  // Created empty; decoding sets the real size. The desktop draws RGBA as it is, so there is nothing to
  // compress.
  auto texture = std::make_shared<engine::Texture>(0, 0, std::string(path));
  if (!texture->LoadImage(bytes->Bytes())) return nullptr;
  texture->Apply();
  return texture;
}

bool ResourcesManager::HasEntry(std::string_view path) { return m_resourcesDatas.contains(path); }

void ResourcesManager::ClearCache() { m_resourcesDatas.clear(); }
