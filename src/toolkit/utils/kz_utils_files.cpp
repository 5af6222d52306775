/*
 * Wraps the file system for existence checks, copying, deleting and folder listing, and builds or
 * takes apart file names. Listing goes either straight to the file system or through the host,
 * depending on the folder's prefix, and both routes return bare names that are then joined to the
 * folder. The name helpers are pure text work and never look at the disk.
 */
#include "platform/core/strings.h"
#include "platform/files/file_system.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

/// An Android application's own folders. Any other may lie inside the package, which only the host can list.
constexpr std::string_view kPrivateFolderPrefix = "/data/data/";

std::vector<std::string> listPrivateFolder(const std::string& folder, const std::string& extension) {
    std::vector<std::string> names = FileSystem::instance().listFiles(folder);
    std::erase_if(names, [&](const std::string& name) { return name.starts_with('.') || !name.ends_with(extension); });
    return names;
}

std::vector<std::string> listThroughHost(const std::string& folder, const std::string& extension) {
    std::vector<std::string> names =
        split(KZUtils::callaction_retstr(HostAction::ListFolder, folder + '|' + extension), "|");
    // An answer cut short, such as "a.png|b.p", loses its last piece and yields only a.png.
    if (!names.empty()) {
        names.pop_back(); // A name counts only when a bar follows it.
    }
    return names;
}

} // namespace

bool KZUtils::fileExists(const std::string& path) {
    return FileSystem::instance().exists(path);
}

std::string KZUtils::getWritableFolderPath(const std::string& folder) {
    std::string path = FileSystem::instance().writablePath() + folder;
    // An empty name gives the writable root as it is. Any other folder is created here and its
    // path ends in a slash, so a file name can be appended directly.
    if (!folder.empty()) {
        if (!path.ends_with('/')) {
            path += '/';
        }
        FileSystem::instance().createFolders(path);
    }
    return path;
}

std::string KZUtils::getCachesFolderPath(const std::string& folder) {
    return getWritableFolderPath(folder);
}

int KZUtils::deleteFile(const std::string& path) {
    return FileSystem::instance().remove(path) ? 0 : -1;
}

bool KZUtils::copyFile(const std::string& from, const std::string& to) {
    return FileSystem::instance().copy(from, to);
}

void KZUtils::getFolderFiles(const std::string& folder, std::vector<std::string>& out, const std::string& extension,
                             KZSortMode sortMode) {
    // Both functions share one signature, which lets the choice be held as a function pointer.
    const auto list = folder.starts_with(kPrivateFolderPrefix) ? listPrivateFolder : listThroughHost;
    for (const std::string& name : list(folder, extension)) {
        out.push_back(folder + '/' + name);
    }
    // The new paths are appended to what the caller already had in the list, and both orders act
    // on the whole list. Reversed only flips the present order; it does not sort downwards.
    if (sortMode == KZSortMode::Ascending) {
        std::ranges::sort(out);
    } else if (sortMode == KZSortMode::Reversed) {
        std::ranges::reverse(out);
    }
}

std::vector<std::string> KZUtils::createFileList(const std::string& prefix, int count, int first, int digits) {
    std::vector<std::string> files;
    // Numbers run from first to first + count - 1, and a count of zero or less gives an empty
    // list.
    for (int index = 0; index < count; ++index) {
        files.push_back(createFileName(prefix, first + index, digits));
    }
    return files;
}

std::string KZUtils::createFileName(const std::string& prefix, int number, int digits, const std::string& extension) {
    return stringAddInt(prefix, number, digits) + extension;
}

std::string KZUtils::createFileNameSuffix(const std::string& prefix, int a, int b, int digits) {
    return createFileName(stringAddInt(prefix, a, digits) + '-', b, digits);
}

std::string KZUtils::getFilePath(const std::string& path) {
    return folderOf(path);
}

std::string KZUtils::getFileName(const std::string& path) {
    // Relies on folderOf returning the leading part of the path, up to where the name starts.
    return path.substr(folderOf(path).size());
}

int KZUtils::getFileNameNo(const std::string& path) {
    const std::string name = getFileName(path);
    const size_t dot = name.rfind('.');
    // The result is -1 when the path has no folder part or the name has no dot. With the folder
    // "levels/", the path "levels/12.json" leaves "12.json" and gives 12.
    return name == path || dot == std::string::npos ? -1 : parseInt(name.substr(0, dot));
}

std::string KZUtils::removeFileSuffix(const std::string& path, const std::string& suffix) {
    const size_t begin = path.rfind(suffix);
    const size_t dot = path.rfind('.');
    // A slash after the match means that the suffix was found in a folder's name, and the path is
    // then returned unchanged.
    const bool isInName = begin != std::string::npos && path.find('/', begin) == std::string::npos;
    if (!isInName || dot == std::string::npos || dot < begin) {
        return path;
    }
    // Everything between the suffix and the last dot goes too, so removing "_sel" from
    // "ui/btn_sel2.png" gives "ui/btn.png".
    return path.substr(0, begin) + path.substr(dot);
}

std::string KZUtils::addFileSuffix(const std::string& path, const std::string& suffix, const std::string& extra) {
    // Removing the old suffix first keeps repeated calls from piling up: "ui/btn_sel2.png" with
    // "_sel" and 3 becomes "ui/btn_sel3.png". A path without a dot comes back unchanged.
    std::string result = removeFileSuffix(path, suffix);
    if (const size_t dot = result.rfind('.'); dot != std::string::npos) {
        result.insert(dot, suffix + extra);
    }
    return result;
}

std::string KZUtils::addFileSuffix(const std::string& path, const std::string& suffix, int extra) {
    return addFileSuffix(path, suffix, std::to_string(extra));
}

} // namespace ravok
