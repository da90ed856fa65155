#pragma once
// The temporary COLLADA document of an import. It is "<model>_temp.dae" beside the model, or the
// next free name ("<model>_temp2.dae", ...) when a file of the user's holds that one, so that no
// file the publisher did not create is written over or deleted. When nothing can be created
// beside the model (a folder that cannot be written, a name too long), it lies in a private
// temporary folder of the publisher instead.
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace zorb3d {

class TemporaryDocument {
 public:
  // Reserves the document's name by creating it empty. Throws Error when no place can be found.
  explicit TemporaryDocument(const QString& modelPath);
  // Removes the document and the private folder, when they were made.
  ~TemporaryDocument();
  TemporaryDocument(const TemporaryDocument&) = delete;
  TemporaryDocument& operator=(const TemporaryDocument&) = delete;

  const QString& Path() const { return path_; }
  // False when the document lies in the private folder.
  bool BesideTheModel() const { return !privateFolder_; }
  // Copies the pictures the document names from the model's folder next to it, so that they are
  // found when the document lies in the private folder; a picture whose link leads outside the
  // model's folders is not copied.
  void CopyPictures() const;

 private:
  QString modelPath_;
  QString path_;
  std::unique_ptr<QTemporaryDir> privateFolder_;
};

}  // namespace zorb3d
