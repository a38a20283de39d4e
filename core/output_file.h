// Output files that never destroy what the user has: where a path leads, whether two paths
// name one file, and writing a new file that replaces the old one only once it is complete.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <string>

// The file that path names once every symbolic link, dangling or not, is followed.
std::string resolve_links(const char* path);

// What a path names: the file's device and inode when it exists, else its directory's device
// and inode with the name it would get there (symbolic links followed). False when neither
// can be found.
struct file_identity {
    dev_t device = 0;
    ino_t inode = 0;
    std::string name;  // empty for an existing file
};
bool identify_path(const char* path, file_identity* identity);
bool same_file(const file_identity& a, const file_identity& b);

// True when path names a regular file (links followed) or nothing yet.
bool regular_or_absent(const char* path);

enum class placed { done, failed, not_here };

// Writes a new file beside target through write (given its descriptor; false on failure) and
// renames it over target. `old` is the file it replaces (null for none): its mode and owner go
// to the new file. not_here when the directory takes no new file or the owner cannot be kept,
// so that the caller may write in place; failed leaves target as it was.
placed replace_file(const std::string& target, const std::function<bool(int fd)>& write,
                    const struct stat* old);

// replace_file, and where that returns not_here, the regular file at target truncated and
// written in place through write; true when target holds what write wrote.
bool replace_or_rewrite(const std::string& target, const std::function<bool(int fd)>& write,
                        const struct stat* old);

// Writes all of `size` bytes to fd, retrying short and interrupted writes, until the system
// refuses one or give_up (when given) says so after an interruption; returns the bytes the
// system took.
size_t write_all(int fd, const void* data, size_t size, bool (*give_up)() = nullptr);

// Writes all of text to the descriptor, retrying short and interrupted writes.
bool write_text(int fd, const std::string& text);

// Removes the temporary file of a replace_file under way, if any; safe in a signal handler.
void discard_output_temp();
