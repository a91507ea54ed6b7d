/*
 * Builds a download's paths from its normalized file name: the final path under the persistent
 * folder, and the partial path with ".temp" added.
 */
#include "src/assets/DownloadInfo.h"

#include "src/assets/FilePathTools.h"

namespace Framework::Asset {

DownloadInfo::DownloadInfo(std::string name, std::string md5, Callback callback)
    : fileName(FilePathTools::NormalizePath(std::move(name))), fileMd5(std::move(md5)),
      onComplete(std::move(callback)) {
    savePath = FilePathTools::persistentDataPath_Platform() + "/" + fileName;
    tempPath = savePath + ".temp";
}

} // namespace Framework::Asset
