#pragma once

#include <dirent.h>

// The entries of a folder whose attributes the walk asks for, by the type
// the listing gives: regular files, folders, links (a link to a folder
// counts as the folder) and entries of unknown type. Devices, pipes and
// sockets are passed over unread.
[[nodiscard]] inline bool TypeExamine(unsigned char type) {
    return type == DT_REG || type == DT_DIR || type == DT_LNK || type == DT_UNKNOWN;
}
