#pragma once

#include "results/FournisseurIcones.h"

#include <QIcon>
#include <QMimeDatabase>
#include <string>
#include <unordered_map>
#include <vector>

// The small file-type icons of the results list: the type is found from the
// extension alone in the desktop's MIME database, and its icon taken from
// the icon theme (the generic icon of the type, then a plain file icon when
// the theme has neither). The file itself is never read. Each extension is
// looked up once; rows keep the index.
class IconesTypesFichiers final : public FournisseurIcones {
  public:
    [[nodiscard]] int IconePourExtension(std::string_view extension) override;
    [[nodiscard]] QIcon Icone(int index) const;

  private:
    QMimeDatabase m_types;
    std::unordered_map<std::string, int> m_index;
    std::vector<QIcon> m_icones;
};
