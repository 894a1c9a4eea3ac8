/*
 * Maps each file extension to an index into a cache of icons, building the icon the first time
 * that extension is seen. Icone turns a stored index back into its icon.
 */
#include "app/IconesTypesFichiers.h"

#include <QFileIconProvider>

namespace {

QIcon IconeDuType(const QMimeType& type) {
    QIcon icone = QIcon::fromTheme(type.iconName());
    if (icone.isNull())
        icone = QIcon::fromTheme(type.genericIconName());
    if (icone.isNull())
        icone = QFileIconProvider().icon(QAbstractFileIconProvider::File);
    return icone;
}

} // namespace

// The cache key is the exact extension text, so "JPG" and "jpg" get separate entries.
int IconesTypesFichiers::IconePourExtension(std::string_view extension) {
    std::string cle(extension);
    if (const auto connu = m_index.find(cle); connu != m_index.end())
        return connu->second;
    // A made-up name with that extension: the database answers from the
    // name only, as no such file is opened.
    const QString nom =
        QStringLiteral("x") +
        QString::fromUtf8(extension.data(), static_cast<qsizetype>(extension.size()));
    const QMimeType type = m_types.mimeTypeForFile(nom, QMimeDatabase::MatchExtension);
    // The new index is the icon's position before the push: the first extension gets 0.
    const auto index = static_cast<int>(m_icones.size());
    m_icones.push_back(IconeDuType(type));
    m_index.emplace(std::move(cle), index);
    return index;
}

QIcon IconesTypesFichiers::Icone(int index) const {
    // A negative or out-of-range index gives a null icon instead of failing.
    return index >= 0 && static_cast<size_t>(index) < m_icones.size() ? m_icones[index] : QIcon();
}
