/*
 * Finds, loads, caches and writes files under two root folders, the package and the persistent
 * data folder. A load turns the caller's path into a file with Resolve, reads it and gives the
 * bytes to Decode, which builds the asset for the file's kind; LoadAsset does this in one call,
 * while LoadAsync queues the reading for Update to carry on slice by slice. Both share m_cache,
 * keyed by root and path as written. WriteFile, ReadFile and DeletePath take exact names instead
 * of searching, and the two that change files also drop the cached assets they make stale. Paths
 * must be plain and relative, and IsInside then compares real locations with links followed.
 */
#include "engine/resources/resources.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/device/device.h"
#include "engine/log.h"
#include "engine/log_faults.h"
#include "engine/templates/template.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const char* RootName(ResourceRoot root) {
  return root == ResourceRoot::Package ? "the package" : "the persistent data folder";
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAscii(x) == LowerAscii(y);
         });
}

// Keeps empty parts, which IsSafeRelativePath relies on to refuse them: "a//b" gives "a", "", "b",
// and "a/" gives "a", "". The loop runs while start equals the size so that the empty part after a
// final slash is not lost.
std::vector<std::string> Split(std::string_view path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const size_t end = slash == std::string_view::npos ? path.size() : slash;
    parts.emplace_back(path.substr(start, end - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return parts;
}

// Entry names of a folder in byte order, with whether each is a folder.
std::vector<std::pair<std::string, bool>> SortedEntries(const fs::path& folder) {
  std::vector<std::pair<std::string, bool>> entries;
  std::error_code ec;
  // A folder that is missing or cannot be read sets ec, and the result is then empty or holds what
  // was read so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    entries.emplace_back(it->path().filename().string(), it->is_directory(typeError));
  }
  // Directory iteration has no fixed order; sorting makes Resolve pick the same file on each run
  // when several names match.
  std::sort(entries.begin(), entries.end());
  return entries;
}

// A dot in first place does not start an extension, so ".cache" stays whole; "a.tar.gz" gives
// "a.tar".
std::string Stem(const std::string& name) {
  const size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// Compares whole path components, so "/data2/x" is not inside "/data", as a plain text prefix
// would claim. weakly_canonical follows links and accepts a tail that does not exist yet, which
// WriteFile needs for new files. The folder counts as inside itself, and an error counts as
// outside.
bool IsInside(const fs::path& file, const fs::path& folder) {
  std::error_code ec;
  const fs::path realFile = fs::weakly_canonical(file, ec);
  if (ec) return false;
  const fs::path realFolder = fs::weakly_canonical(folder, ec);
  if (ec) return false;
  auto f = realFile.begin();
  for (auto r = realFolder.begin(); r != realFolder.end(); ++r, ++f) {
    if (r->empty()) continue;  // a trailing separator
    if (f == realFile.end() || *f != *r) return false;
  }
  return true;
}

// An empty file gives an empty string; nullopt means the file could not be opened or the read
// failed.
std::optional<std::string> ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace

bool IsTemplateDocument(const nlohmann::json& document) {
  return document.is_object() && (document.contains("root") || document.contains("objects"));
}

const char* AssetKindName(AssetKind kind) {
  switch (kind) {
    case AssetKind::Text: return "text";
    case AssetKind::Template: return "template";
    case AssetKind::Texture: return "texture";
    case AssetKind::AudioClip: return "audio clip";
    case AssetKind::Data: return "data asset";
  }
  return "?";
}

// One load under way. It shares the request with the caller, so a load whose request the caller
// has dropped still runs to its end and fills the cache. A size of 0 stands for an empty file or
// one whose size is not reported, and Advance then reads until the stream ends.
struct Resources::Pending {
  std::shared_ptr<ResourceRequest> request;
  ResourceRoot root;
  fs::path file;
  std::ifstream stream;
  size_t size = 0;
  std::string bytes;
};

Resources& Resources::Instance() {
  static Resources instance;
  return instance;
}

// Constructor and destructor are defined here because m_pending holds unique_ptrs to Pending,
// which is a complete type only from this point on.
Resources::Resources() = default;
Resources::~Resources() = default;

void Resources::SetFolder(ResourceRoot root, fs::path folder) {
  m_folders[static_cast<int>(root)] = std::move(folder);
  if (root == ResourceRoot::Package) m_listings.clear();
  // An empty path gives just the root's mark, "P:" or "D:", so this drops the cached assets of the
  // changed root and leaves the other root's alone. Callers that hold such assets keep them.
  const std::string prefix = CacheKey("", root);
  for (auto it = m_cache.begin(); it != m_cache.end();) {
    it = it->first.compare(0, prefix.size(), prefix) == 0 ? m_cache.erase(it) : std::next(it);
  }
}

fs::path Resources::Folder(ResourceRoot root) const {
  const fs::path& set = m_folders[static_cast<int>(root)];
  if (!set.empty()) return set;
  // Not set: the device's folders, read each time so a change of the facts is followed.
  return root == ResourceRoot::Package ? Device::PackageFolder() : Device::PersistentDataFolder();
}

// The path goes in as the caller wrote it: "ui/Button" in the package gives "P:ui/Button". Two
// spellings that resolve to the same file therefore get separate entries, and Release and IsCached
// need the spelling used for the load.
std::string Resources::CacheKey(std::string_view path, ResourceRoot root) {
  std::string key(1, root == ResourceRoot::Package ? 'P' : 'D');
  key += ':';
  key += path;
  return key;
}

// Accepts "a/b.png" and refuses "", "/a", "a/", "a//b", "./a" and "a/../b". A zero byte is refused
// because the system's file calls would end the name there. This looks at the text only; links on
// disk are the concern of IsInside.
bool Resources::IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  for (const std::string& part : Split(path)) {
    if (part.empty() || part == "." || part == "..") return false;
  }
  return true;
}

std::optional<fs::path> Resources::SafeJoin(const fs::path& folder, std::string_view relative) {
  if (!IsSafeRelativePath(relative)) return std::nullopt;
  return folder / fs::path(std::string(relative));
}

// The case of the extension does not matter, so "A.PNG" is a texture. Every .json file counts as
// Template here; Decode turns it into a data asset when the document has another shape. Unknown or
// absent extensions give Text.
AssetKind Resources::KindOfFile(const fs::path& file) {
  std::string ext = file.extension().string();
  for (char& c : ext) c = LowerAscii(c);
  if (ext == ".json") return AssetKind::Template;
  if (ext == ".asset") return AssetKind::Data;
  for (const char* e : {".png", ".jpg", ".jpeg", ".tga", ".bmp", ".gif", ".ktx"}) {
    if (ext == e) return AssetKind::Texture;
  }
  for (const char* e : {".ogg", ".wav", ".mp3", ".flac"}) {
    if (ext == e) return AssetKind::AudioClip;
  }
  return AssetKind::Text;
}

// The result may refer to m_scratch, which the next call can overwrite, so a caller must finish
// with one listing before asking for another.
const std::vector<std::pair<std::string, bool>>& Resources::Listing(const fs::path& folder, ResourceRoot root) const {
  // The package does not change while the game runs, so its folder listings are read once; the persistent
  // data folder changes under downloads and is listed each time.
  if (root == ResourceRoot::Package) {
    auto it = m_listings.find(folder.native());
    if (it != m_listings.end()) return it->second;
    std::error_code ec;
    auto entries = SortedEntries(folder);
    // The listing of a folder that does not exist is not remembered, so it is looked for again if
    // it appears later.
    if (!fs::is_directory(folder, ec)) {
      m_scratch = std::move(entries);
      return m_scratch;
    }
    return m_listings.emplace(folder.native(), std::move(entries)).first->second;
  }
  m_scratch = SortedEntries(folder);
  return m_scratch;
}

// Turns a resource path into a file, allowing for a missing extension and for differences in case.
// An exact match on disk is taken first at each step, and a listing is read only when there is
// none. The result is nullopt for an unsafe path, for no match and for a file whose real location
// is outside the root.
std::optional<fs::path> Resources::Resolve(std::string_view path, ResourceRoot root) const {
  const fs::path base = Folder(root);
  if (base.empty() || !IsSafeRelativePath(path)) return std::nullopt;
  const std::vector<std::string> parts = Split(path);
  fs::path folder = base;
  std::error_code ec;
  // Only the folder parts are walked here; the last part is the file name. The first folder that
  // matches is kept, with no return to another spelling if the rest of the path is not found in
  // it.
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    if (fs::is_directory(folder / parts[i], ec)) {
      folder /= parts[i];
      continue;
    }
    bool found = false;
    for (const auto& [name, isFolder] : Listing(folder, root)) {
      if (isFolder && EqualsIgnoringCase(name, parts[i])) {
        folder /= name;
        found = true;
        break;
      }
    }
    if (!found) return std::nullopt;
  }
  const std::string& last = parts.back();
  std::optional<fs::path> file;
  if (fs::is_regular_file(folder / last, ec)) {
    file = folder / last;
  } else {
    const auto& entries = Listing(folder, root);
    // The first pass wants the stem in exact case, the second ignores case. For "Button" with
    // "button.png" and "Button.tga" in the folder, the first pass takes "Button.tga"; without that
    // file the second takes "button.png". Among equal stems byte order decides, so "One.json"
    // comes before "One.png".
    for (int pass = 0; pass < 2 && !file; ++pass) {
      for (const auto& [name, isFolder] : entries) {
        if (isFolder) continue;
        const std::string stem = Stem(name);
        if (pass == 0 ? stem == last : EqualsIgnoringCase(stem, last)) {
          if (fs::is_regular_file(folder / name, ec)) {
            file = folder / name;
            break;
          }
        }
      }
    }
  }
  // The text check above cannot see links, so the real location of the file found is compared with
  // the root here.
  if (!file || !IsInside(*file, base)) return std::nullopt;
  return file;
}

bool Resources::Exists(std::string_view path, ResourceRoot root) const { return Resolve(path, root).has_value(); }

// Builds the asset without touching the cache; storing it is left to the caller. Null comes back
// only for JSON that does not parse or a template that cannot be built, since the other kinds keep
// their bytes unexamined.
std::shared_ptr<Asset> Resources::Decode(std::string_view path, ResourceRoot root, const fs::path& file,
                                         std::string bytes) const {
  const AssetKind kind = KindOfFile(file);
  std::string name(path);
  switch (kind) {
    case AssetKind::Template:
    case AssetKind::Data: {
      nlohmann::json data = nlohmann::json::parse(bytes, nullptr, false);
      if (data.is_discarded()) {
        if (kind == AssetKind::Template) {
          Template::FromText(bytes, path);  // logs where the text goes wrong
          return nullptr;
        }
        LogFileFault(LogLevel::Error, file.string(),
                     fmt::format("RSRC: ERROR: the data asset {0} is not valid JSON", file.string()));
        return nullptr;
      }
      // A .json document without "root" or "objects" is not an error: it falls through to a
      // DataAsset, whose Kind is Data although KindOfFile said Template.
      if (kind == AssetKind::Template && IsTemplateDocument(data)) {
        auto tmpl = Template::FromJson(data, path);
        if (!tmpl) return nullptr;
        return std::make_shared<TemplateAsset>(std::move(name), root, file, std::move(bytes), std::move(tmpl));
      }
      return std::make_shared<DataAsset>(std::move(name), root, file, std::move(bytes), std::move(data));
    }
    case AssetKind::Texture:
      return std::make_shared<TextureAsset>(kind, std::move(name), root, file, std::move(bytes));
    case AssetKind::AudioClip:
      return std::make_shared<AudioClipAsset>(kind, std::move(name), root, file, std::move(bytes));
    case AssetKind::Text:
      break;
  }
  return std::make_shared<TextAsset>(kind, std::move(name), root, file, std::move(bytes));
}

// Gives bytes from elsewhere, such as a bundle's entry, the same decoding as a file. The file is
// not opened; its extension decides the kind. The result does not enter m_cache.
std::shared_ptr<Asset> Resources::DecodeBytes(std::string_view path, ResourceRoot root, const fs::path& file,
                                              std::string bytes) {
  return Instance().Decode(path, root, file, std::move(bytes));
}

std::shared_ptr<Asset> Resources::Cached(std::string_view path, ResourceRoot root) const {
  auto it = m_cache.find(CacheKey(path, root));
  return it == m_cache.end() ? nullptr : it->second;
}

void Resources::LogMissing(std::string_view path, ResourceRoot root) const {
  // Counted once per path: every object that asks for a missing resource would say the same again.
  const std::string key = fmt::format("\"{0}\" in {1}", path, RootName(root));
  if (!IsSafeRelativePath(path)) {
    LogFileFault(LogLevel::Warning, key,
                 fmt::format("RSRC: refused the resource path \"{0}\": it is not a plain relative path", path));
  } else {
    LogFileFault(LogLevel::Warning, key, fmt::format("RSRC: no resource \"{0}\" in {1}", path, RootName(root)));
  }
}

void Resources::LogWrongKind(std::string_view path, const Asset& asset, AssetKind wanted) {
  LogWarning(fmt::format(
      "RSRC: the resource \"{0}\" is of kind {1}, not {2}",
      path, AssetKindName(asset.Kind()), AssetKindName(wanted)));
}

// Reads and decodes before it returns. Failures are not cached, so a later call looks for the file
// again.
std::shared_ptr<Asset> Resources::LoadAsset(std::string_view path, ResourceRoot root) {
  if (auto cached = Cached(path, root)) return cached;
  const auto file = Resolve(path, root);
  if (!file) {
    LogMissing(path, root);
    return nullptr;
  }
  auto bytes = ReadWhole(*file);
  if (!bytes) {
    LogFileFault(LogLevel::Error, file->string(), fmt::format("RSRC: ERROR: cannot read {0}", file->string()));
    return nullptr;
  }
  auto asset = Decode(path, root, *file, std::move(*bytes));
  if (asset) m_cache.emplace(CacheKey(path, root), asset);
  return asset;
}

// The request always comes back non-null. A cached asset or a file that cannot be found or opened
// gives one that is done at once, with a null asset in the second case. Two requests for one path
// may both be queued; the later one to finish takes the cached copy.
std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path, ResourceRoot root) {
  auto request = std::make_shared<ResourceRequest>();
  request->m_path = std::string(path);
  if (auto cached = Cached(path, root)) {
    request->m_asset = std::move(cached);
    request->m_done = true;
    request->m_progress = 1.0f;
    return request;
  }
  auto pending = std::make_unique<Pending>();
  pending->request = request;
  pending->root = root;
  const auto file = Resolve(path, root);
  if (file) {
    pending->file = *file;
    pending->stream.open(*file, std::ios::binary);
    std::error_code ec;
    pending->size = static_cast<size_t>(fs::file_size(*file, ec));
  }
  if (!file || !pending->stream) {
    if (file) {
      LogFileFault(LogLevel::Error, file->string(), fmt::format("RSRC: ERROR: cannot read {0}", file->string()));
    } else {
      LogMissing(path, root);
    }
    request->m_done = true;
    request->m_progress = 1.0f;
    return request;
  }
  // Reserving the whole size lets the slices be appended without moving the bytes already read.
  pending->bytes.reserve(pending->size);
  m_pending.push_back(std::move(pending));
  return request;
}

void Resources::Update() { Advance(kAsyncBytesPerFrame); }

// The cast of -1 gives the largest size_t, in effect no budget. One pass may still not be enough,
// because a load of unknown size reads one byte per pass, hence the loop.
void Resources::FinishPending() {
  while (!m_pending.empty()) Advance(static_cast<size_t>(-1));
}

// Drops the load and closes its stream. The request itself is not marked done, so nobody should go
// on waiting for it.
bool Resources::Cancel(const ResourceRequest& request) {
  const auto it = std::find_if(m_pending.begin(), m_pending.end(),
                               [&](const std::unique_ptr<Pending>& p) { return p->request.get() == &request; });
  if (it == m_pending.end()) return false;
  m_pending.erase(it);
  return true;
}

void Resources::Advance(size_t budget) {
  // Oldest first: one slice of reading is shared among the loads in the order they were asked for.
  size_t i = 0;
  while (i < m_pending.size() && budget > 0) {
    Pending& p = *m_pending[i];
    // Asks for what is left of the file, within the budget, and for at least one byte. With a size
    // of 100, 60 bytes read and a budget of 25, it reads 25, progress becomes 0.85 and the budget
    // is used up.
    const size_t want = std::min(budget, std::max<size_t>(p.size > p.bytes.size() ? p.size - p.bytes.size() : 1, 1));
    const size_t before = p.bytes.size();
    p.bytes.resize(before + want);
    p.stream.read(p.bytes.data() + before, static_cast<std::streamsize>(want));
    const size_t got = static_cast<size_t>(p.stream.gcount());
    p.bytes.resize(before + got);
    // Charges at least 1 even when nothing was read, so a run of empty files also uses up the
    // budget.
    budget -= std::min(budget, std::max<size_t>(got, 1));
    ResourceRequest& r = *p.request;
    // A short read means the end of the file or an error. Reaching the known size ends the load at
    // once, without another pass to meet the end of the stream.
    const bool finished = got < want || p.stream.bad() || (p.size > 0 && p.bytes.size() >= p.size);
    if (!finished) {
      // Progress is held at 0.99 until the asset is decoded; 1 is set only together with m_done.
      r.m_progress = p.size ? std::min(0.99f, static_cast<float>(p.bytes.size()) / static_cast<float>(p.size)) : 0.0f;
      ++i;
      continue;
    }
    if (p.stream.bad()) {
      LogFileFault(LogLevel::Error, p.file.string(), fmt::format("RSRC: ERROR: cannot read {0}", p.file.string()));
    } else if (auto cached = Cached(r.m_path, p.root)) {
      r.m_asset = std::move(cached);  // loaded at once by someone else meanwhile: keep one copy
    } else if ((r.m_asset = Decode(r.m_path, p.root, p.file, std::move(p.bytes)))) {
      m_cache.emplace(CacheKey(r.m_path, p.root), r.m_asset);
    }
    r.m_progress = 1.0f;
    r.m_done = true;
    // The request is filled in before this, since the entry may hold the last reference to it. The
    // next load moves into position i, so i is not advanced.
    m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

bool Resources::Release(std::string_view path, ResourceRoot root) {
  auto it = m_cache.find(CacheKey(path, root));
  if (it == m_cache.end()) return false;
  m_cache.erase(it);
  return true;
}

int Resources::UnloadUnused() {
  int count = 0;
  for (auto it = m_cache.begin(); it != m_cache.end();) {
    // A count of 1 means that only the cache holds the asset. A finished request that is still
    // held counts as a user too.
    if (it->second.use_count() == 1) {
      it = m_cache.erase(it);
      ++count;
    } else {
      ++it;
    }
  }
  return count;
}

bool Resources::IsCached(std::string_view path, ResourceRoot root) const {
  return m_cache.find(CacheKey(path, root)) != m_cache.end();
}

// Writes to a temporary file beside the target and renames it over the target, so a reader never
// meets a half-written file. Missing parent folders are created, and empty input makes an empty
// file.
bool Resources::WriteFile(std::string_view relativeName, std::string_view bytes) {
  const fs::path base = Folder(ResourceRoot::PersistentData);
  const auto file = SafeJoin(base, relativeName);
  if (base.empty() || !file) {
    LogError(fmt::format(
        "RSRC: ERROR: refused to write \"{0}\": not a plain relative name under the persistent data folder",
        relativeName));
    return false;
  }
  std::error_code ec;
  fs::create_directories(file->parent_path(), ec);
  if (!IsInside(*file, base)) {
    LogError(fmt::format(
        "RSRC: ERROR: refused to write {0}: it leads outside the persistent data folder",
        file->string()));
    return false;
  }
  static std::atomic<unsigned> counter{0};
  fs::path temporary = *file;
  // The process id and the counter keep two writes of one name apart, as in "save.dat.tmp-4321-0".
  // Staying in the target's folder keeps the rename within one file system.
  temporary += ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0;
  for (size_t done = 0; ok && done < bytes.size();) {
    // write may take only part of the bytes or be interrupted by a signal, so it goes on from
    // done. A result of 0 counts as failure, or the loop would never end.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  // On disk before the rename, so a crash leaves the old file or the whole new one.
  ok = ok && ::fsync(fd) == 0;
  // close stands first in the condition so that the descriptor is released even after an earlier
  // failure, and its own error counts as well.
  if (fd >= 0) ok = ::close(fd) == 0 && ok;
  if (ok) {
    fs::rename(temporary, *file, ec);
    ok = !ec;
  }
  if (!ok) {
    LogError(ec ? fmt::format("RSRC: ERROR: cannot write {0}: {1}", file->string(), ec.message())
                : fmt::format("RSRC: ERROR: cannot write {0}", file->string()));
    fs::remove(temporary, ec);
    return false;
  }
  for (auto it = m_cache.begin(); it != m_cache.end();) {
    std::error_code same;
    // Compares the files themselves rather than their names, because the cached path may be
    // spelled differently. The next load then reads the new contents; current holders keep the old
    // asset.
    const bool stale = it->second->Root() == ResourceRoot::PersistentData && fs::equivalent(it->second->File(), *file, same);
    it = stale ? m_cache.erase(it) : std::next(it);
  }
  return true;
}

// Reads afresh each time, past the cache and without Resolve's search for extension or case. A
// missing file gives nullopt without a log line, while a refused name is logged.
std::optional<std::string> Resources::ReadFile(std::string_view relativeName, ResourceRoot root) const {
  const fs::path base = Folder(root);
  const auto file = SafeJoin(base, relativeName);
  if (base.empty() || !file || !IsInside(*file, base)) {
    LogError(fmt::format(
        "RSRC: ERROR: refused to read \"{0}\": not a plain relative name under {1}",
        relativeName, RootName(root)));
    return std::nullopt;
  }
  std::error_code ec;
  if (!fs::is_regular_file(*file, ec)) return std::nullopt;
  return ReadWhole(*file);
}

bool Resources::DeletePath(std::string_view relativeName) {
  const fs::path base = Folder(ResourceRoot::PersistentData);
  const auto target = SafeJoin(base, relativeName);
  // The parent is checked rather than the target: following a link that points outside would
  // refuse the deletion of the link itself.
  if (base.empty() || !target || !IsInside(target->parent_path(), base)) {
    LogError(fmt::format(
        "RSRC: ERROR: refused to delete \"{0}\": not a plain relative name under the persistent data folder",
        relativeName));
    return false;
  }
  std::error_code ec;
  // A link is removed itself; what it points at is left alone.
  fs::remove_all(*target, ec);
  // A target that does not exist is no error for remove_all, so deleting it again also returns
  // true.
  if (ec) {
    LogError(fmt::format("RSRC: ERROR: cannot delete {0}: {1}", target->string(), ec.message()));
    return false;
  }
  // The files are gone, so cached assets are matched by path text. The slash at the end keeps
  // "saves" from also matching "saves2/a.json".
  const std::string prefix = target->string() + "/";
  for (auto it = m_cache.begin(); it != m_cache.end();) {
    const std::string file = it->second->File().string();
    const bool gone = it->second->Root() == ResourceRoot::PersistentData && (file == target->string() || file.rfind(prefix, 0) == 0);
    it = gone ? m_cache.erase(it) : std::next(it);
  }
  return true;
}

std::vector<std::string> Resources::ListFiles(std::string_view relativeFolder, ResourceRoot root) const {
  std::vector<std::string> files;
  const fs::path base = Folder(root);
  // An empty name means the root itself and has to bypass SafeJoin, which refuses empty paths.
  std::optional<fs::path> folder = relativeFolder.empty() ? std::optional<fs::path>(base) : SafeJoin(base, relativeFolder);
  if (base.empty() || !folder || !IsInside(*folder, base)) {
    LogError(fmt::format(
        "RSRC: ERROR: refused to list \"{0}\": not a plain relative name under {1}",
        relativeFolder, RootName(root)));
    return files;
  }
  std::error_code ec;
  for (fs::recursive_directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    // Names are relative to the root, not to the listed folder: listing "saves" gives
    // "saves/a.json", which ReadFile takes as it is. A missing folder gives an empty list without
    // a log line.
    if (it->is_regular_file(typeError)) files.push_back(fs::relative(it->path(), base, typeError).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace engine
