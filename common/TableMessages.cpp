/*
 * Keeps the message tables behind one atomic pointer to the current table, starting with the
 * French one. Lookups return references to a table's stored texts, or to one shared empty text.
 */
#include "common/TableMessages.h"

#include "common/MessagesFrancais.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace {

// Static, so the reference returned for an unknown number or name outlives the call.
const std::string& TexteVide() {
    static const std::string vide;
    return vide;
}

// Every table ever made current is kept, so a reference to one of its texts
// never dangles after a replacement.
struct TablesChargees {
    std::mutex verrou;
    // A deque keeps the address of every earlier table when a new one is appended.
    std::deque<TableMessages> tables;
    // Read by Courante without the lock.
    std::atomic<const TableMessages*> courante{nullptr};

    TablesChargees() { courante = &tables.emplace_back(TableFrancaise()); }
};

TablesChargees& Tables() {
    static TablesChargees tables;
    return tables;
}

} // namespace

void TableMessages::DefinirMessage(int numero, std::string texte) {
    m_messages[numero] = std::move(texte);
}

void TableMessages::DefinirTexteFenetre(std::string nomControle, std::string texte) {
    m_textesFenetre[std::move(nomControle)] = std::move(texte);
}

const std::string& TableMessages::Message(int numero) const {
    const auto trouve = m_messages.find(numero);
    return trouve == m_messages.end() ? TexteVide() : trouve->second;
}

const std::string& TableMessages::TexteFenetre(const std::string& nomControle) const {
    const auto trouve = m_textesFenetre.find(nomControle);
    return trouve == m_textesFenetre.end() ? TexteVide() : trouve->second;
}

const TableMessages& TableMessages::Courante() {
    return *Tables().courante.load();
}

void TableMessages::RemplacerCourante(TableMessages table) {
    auto& tables = Tables();
    const std::lock_guard garde(tables.verrou);
    // The pointer is stored only once the table sits in the deque, so a reader never sees a table
    // still being moved in.
    tables.courante = &tables.tables.emplace_back(std::move(table));
}
