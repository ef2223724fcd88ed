#pragma once
// Loaded resources. Every asset keeps the raw bytes of its file; the kind follows from the file's
// extension (engine/resources/resources.h has the table). Textures and audio clips are held as their
// encoded bytes here; turning them into something drawable or playable is the renderer's and the sound
// device's business.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Template;

enum class ResourceRoot {
  Package,         // the read-only package folder built from content/
  PersistentData,  // the writable folder of downloaded content and saved files
};

enum class AssetKind { Text, Template, Texture, AudioClip, Data };

const char* AssetKindName(AssetKind kind);

// True for a JSON document in the template format's shape: an object with "root" or "objects".
bool IsTemplateDocument(const nlohmann::json& document);

class Asset {
 public:
  Asset(AssetKind kind, std::string path, ResourceRoot root, std::filesystem::path file, std::string bytes)
      : m_kind(kind), m_path(std::move(path)), m_root(root), m_file(std::move(file)), m_bytes(std::move(bytes)) {}
  virtual ~Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;

  AssetKind Kind() const { return m_kind; }
  // The path it was loaded by, as the caller wrote it.
  const std::string& Path() const { return m_path; }
  ResourceRoot Root() const { return m_root; }
  // The file it came from.
  const std::filesystem::path& File() const { return m_file; }
  // The file's contents as they are.
  std::string_view Bytes() const { return m_bytes; }

 private:
  AssetKind m_kind;
  std::string m_path;
  ResourceRoot m_root;
  std::filesystem::path m_file;
  std::string m_bytes;
};

// A text file or a file of raw bytes (binary tables, level files, lists).
class TextAsset final : public Asset {
 public:
  static constexpr AssetKind kKind = AssetKind::Text;
  using Asset::Asset;
  std::string_view Text() const { return Bytes(); }
};

class TextureAsset final : public Asset {
 public:
  static constexpr AssetKind kKind = AssetKind::Texture;
  using Asset::Asset;
};

class AudioClipAsset final : public Asset {
 public:
  static constexpr AssetKind kKind = AssetKind::AudioClip;
  using Asset::Asset;
};

// A data asset: a JSON document of values (checkpoint layouts, collectible layouts and the like).
class DataAsset final : public Asset {
 public:
  static constexpr AssetKind kKind = AssetKind::Data;
  DataAsset(std::string path, ResourceRoot root, std::filesystem::path file, std::string bytes, nlohmann::json data)
      : Asset(kKind, std::move(path), root, std::move(file), std::move(bytes)), m_data(std::move(data)) {}
  const nlohmann::json& Data() const { return m_data; }

 private:
  nlohmann::json m_data;
};

// An object template (engine/templates/template.h), ready to instantiate.
class TemplateAsset final : public Asset {
 public:
  static constexpr AssetKind kKind = AssetKind::Template;
  TemplateAsset(std::string path, ResourceRoot root, std::filesystem::path file, std::string bytes,
                std::shared_ptr<const Template> tmpl)
      : Asset(kKind, std::move(path), root, std::move(file), std::move(bytes)), m_template(std::move(tmpl)) {}
  const std::shared_ptr<const Template>& GetTemplate() const { return m_template; }

 private:
  std::shared_ptr<const Template> m_template;
};

}  // namespace engine
