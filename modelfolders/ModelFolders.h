#pragma once
// The folders a model may take its pictures from: the model's own folder with its subfolders, and
// the subfolders of the folder above it (models/car.dae may use ../textures/car.png, but not
// ../car.png nor anything further up). Paths are judged with ".", ".." and symbolic links
// resolved, so a link in these folders that points elsewhere leads outside them.
#include <filesystem>

namespace modelfolders {

class ModelFolders {
 public:
  explicit ModelFolders(const std::filesystem::path& modelFolder);

  // True when `path` (absolute, or relative to the model's folder) lies in the model's folders.
  // The part of a path that does not exist is judged as written.
  bool Contains(const std::filesystem::path& path) const;

 private:
  std::filesystem::path model_;
  std::filesystem::path parent_;  // empty when the model's folder is the root or just below it
};

}  // namespace modelfolders
