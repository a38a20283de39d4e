/*
 * Replaces output files so that the old one stays whole until a finished copy is renamed over it,
 * and tells whether two paths lead to one file. replace_or_rewrite tries replace_file first and
 * writes in place only when that answers not_here. The name of the current temporary file is
 * shared with discard_output_temp through one static buffer, so only one replacement may be under
 * way at a time. A rename replaces a symbolic link itself, so a target that may be a link has to
 * go through resolve_links first.
 */
#include "core/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The temporary file of the replacement under way, for discard_output_temp; set only once
// the name is complete.
char temp_name[4096];
volatile sig_atomic_t temp_name_set = 0;

std::string directory_of(const std::string& path)
{
    const size_t slash = path.rfind('/');
    // "a" gives ".", "/a" gives "/" and "/x/a" gives "/x".
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string resolve_links(const char* path)
{
    std::string target = path;
    // The limit ends a cycle of links; the path reached by then is returned.
    for (int hops = 0; hops < 40; hops++) {
        struct stat info;
        if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            break;
        // Some links, such as those in /proc, report size 0, hence the spare room. A completely
        // filled buffer may hold a cut-off text, so it is not followed.
        std::string text(static_cast<size_t>(info.st_size) + 256, '\0');
        const ssize_t length = readlink(target.c_str(), text.data(), text.size());
        if (length < 0 || static_cast<size_t>(length) >= text.size())
            break;
        text.resize(static_cast<size_t>(length));
        const size_t slash = target.rfind('/');
        // A relative link counts from its own directory: "/a/b" pointing to "c" becomes "/a/c".
        target = text[0] == '/' || slash == std::string::npos ? text : target.substr(0, slash + 1) + text;
    }
    return target;
}

bool identify_path(const char* path, file_identity* identity)
{
    struct stat info;
    if (stat(path, &info) == 0) {
        *identity = {info.st_dev, info.st_ino, {}};
        return true;
    }
    const std::string target = resolve_links(path);
    const size_t slash = target.rfind('/');
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    if (name.empty() || stat(directory_of(target).c_str(), &info) != 0)
        return false;
    *identity = {info.st_dev, info.st_ino, name};
    return true;
}

bool same_file(const file_identity& a, const file_identity& b)
{
    // Two absent files in one directory share device and inode, so only the name tells them apart.
    return a.device == b.device && a.inode == b.inode && a.name == b.name;
}

bool regular_or_absent(const char* path)
{
    struct stat info;
    // A dangling link counts as absent; an error other than ENOENT gives false.
    if (stat(path, &info) != 0)
        return errno == ENOENT;
    return S_ISREG(info.st_mode);
}

size_t write_all(int fd, const void* data, size_t size, bool (*give_up)())
{
    const auto* bytes = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        const ssize_t wrote = write(fd, bytes + done, size - done);
        if (wrote < 0 && errno == EINTR && !(give_up && give_up()))
            continue;
        if (wrote <= 0)
            break;
        done += static_cast<size_t>(wrote);
    }
    return done;
}

bool write_text(int fd, const std::string& text)
{
    return write_all(fd, text.data(), text.size()) == text.size();
}

placed replace_file(const std::string& target, const std::function<bool(int fd)>& write,
                    const struct stat* old)
{
    // A name of its own length: one made from the target's name could pass the longest a
    // directory takes.
    const size_t slash = target.rfind('/');
    // The file lies in the target's directory because rename cannot cross file systems.
    std::string temp =
        (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + ".skelvane-XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return errno == EACCES || errno == EPERM || errno == EROFS ? placed::not_here : placed::failed;
    // A longer path is still written and renamed, but discard_output_temp will not know of it.
    if (temp.size() < sizeof temp_name) {
        std::memcpy(temp_name, temp.c_str(), temp.size() + 1);
        temp_name_set = 1;
    }
    mode_t mode;
    placed result = placed::done;
    if (old) {
        mode = old->st_mode & 07777;
        struct stat mine;
        // The owner is set before the mode, because changing it can clear the set-user-ID and
        // set-group-ID bits.
        if (fstat(fd, &mine) != 0 || ((mine.st_uid != old->st_uid || mine.st_gid != old->st_gid) &&
                                      fchown(fd, old->st_uid, old->st_gid) != 0))
            result = placed::not_here;
    } else {
        // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
        // mode 0644.
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    if (result == placed::done && (fchmod(fd, mode) != 0 || !write(fd)))
        result = placed::failed;
    // Some file systems report a failed write only at close, so this is checked before the rename.
    if (close(fd) != 0 && result == placed::done)
        result = placed::failed;
    if (result == placed::done && std::rename(temp.c_str(), target.c_str()) != 0)
        result = placed::failed;
    if (result != placed::done)
        unlink(temp.c_str());
    temp_name_set = 0;
    return result;
}

bool replace_or_rewrite(const std::string& target, const std::function<bool(int fd)>& write,
                        const struct stat* old)
{
    const placed result = replace_file(target, write, old);
    if (result != placed::not_here)
        return result == placed::done;
    const int fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat info;
    // The order matters: nothing is truncated until the descriptor is known to be a regular file.
    bool ok = fd >= 0 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ftruncate(fd, 0) == 0 && write(fd);
    if (fd >= 0 && close(fd) != 0)
        ok = false;
    return ok;
}

void discard_output_temp()
{
    // unlink and a plain char array keep this usable inside a signal handler.
    if (temp_name_set)
        unlink(temp_name);
}
