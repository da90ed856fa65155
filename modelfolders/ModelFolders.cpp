#include "ModelFolders.h"

#include <system_error>

namespace modelfolders {
namespace fs = std::filesystem;
namespace {

// The path with links and dots resolved; empty when that fails.
fs::path Resolved(const fs::path& path) {
  std::error_code error;
  fs::path resolved = fs::weakly_canonical(path, error);
  if (error) return {};
  resolved = resolved.lexically_normal();
  if (!resolved.has_filename() && resolved.has_relative_path()) resolved = resolved.parent_path();
  return resolved;
}

// True when `path` lies at least `depth` levels below `folder`.
bool Below(const fs::path& path, const fs::path& folder, int depth) {
  auto part = path.begin();
  for (const fs::path& folderPart : folder) {
    if (part == path.end() || *part != folderPart) return false;
    ++part;
  }
  for (; part != path.end() && depth > 0; ++part) {
    if (part->empty() || *part == "." || *part == "..") return false;
    --depth;
  }
  return depth == 0;
}

}  // namespace

ModelFolders::ModelFolders(const fs::path& modelFolder) {
  std::error_code error;
  model_ = Resolved(fs::absolute(modelFolder, error));
  if (error) model_.clear();
  const fs::path parent = model_.parent_path();
  // Below the root every folder would count.
  if (!model_.empty() && parent != model_.root_path()) parent_ = parent;
}

bool ModelFolders::Contains(const fs::path& path) const {
  if (model_.empty() || path.empty()) return false;
  const fs::path resolved = Resolved(model_ / path);
  if (resolved.empty()) return false;
  return Below(resolved, model_, 1) || (!parent_.empty() && Below(resolved, parent_, 2));
}

}  // namespace modelfolders
