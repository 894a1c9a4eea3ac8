#pragma once

#include <string_view>

// Whether a row in the folder `emplacement` (as the list shows it: no
// trailing "/" except for the root) belongs to a folder entry checked in the
// mass-checking tree.
// - "/data/*" takes /data and every folder below it, never /database;
// - an entry without "*" takes one folder alone: its path up to the last
//   "/", so "/data/" and "/data/a.txt" both take /data, and "/" the root.
// Paths are compared byte for byte: /data/Photos and /data/photos are two
// folders.
[[nodiscard]] bool EntreeCorrespond(std::string_view entree, std::string_view emplacement);

// The folder an entry without "*" names.
[[nodiscard]] std::string_view DossierDeEntree(std::string_view entree);
