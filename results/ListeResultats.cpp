/*
 * Holds the rows of a search or an imported list, their display order and their group headers, and
 * tells an observer before and after each change. The row records live in m_lignes, indexed by
 * IdLigne; m_ordre holds the ids with each group as one contiguous range described by its
 * PlaceGroupe. A new row joins its range directly or waits in m_enAttente, and every reader that
 * walks ranges calls RangerSiBesoin first so the pending rows are merged in. Removals first settle
 * the totals kept in the EtatRecherche and then take the row out of its range. The row texts are
 * rebuilt on demand from the file records of that state.
 */
#include "results/ListeResultats.h"

#include "common/FormaterTaille.h"
#include "common/Messages.h"
#include "engine/EtatRecherche.h"
#include "results/ComparaisonNoms.h"
#include "results/TexteDateDos.h"

#include <algorithm>
#include <utility>

namespace {

// From the last dot on, dot included: "a.tar.gz" gives ".gz", a name without a dot gives an empty
// view, and ".profile" gives the whole name.
std::string_view ExtensionDe(std::string_view nom) {
    const size_t point = nom.rfind('.');
    return point == std::string_view::npos ? std::string_view{} : nom.substr(point);
}

// Each key is computed once per row rather than once per comparison, the pairs are sorted, and the
// ids are written back into the same span, so a group's range in m_ordre is reordered in place.
template <typename Cle> void TrierParCle(std::span<IdLigne> lignes, int sens, Cle cle) {
    using Valeur = decltype(cle(IdLigne{}));
    std::vector<std::pair<Valeur, IdLigne>> cles;
    cles.reserve(lignes.size());
    for (IdLigne ligne : lignes)
        cles.emplace_back(cle(ligne), ligne);
    // Stable, and 0 times sens stays 0, so rows with equal keys keep their previous order in
    // either direction; sens of -1 turns every other result around.
    std::stable_sort(cles.begin(), cles.end(), [sens](const auto& a, const auto& b) {
        if constexpr (std::is_same_v<Valeur, CleNom>)
            return ComparerCles(a.first, b.first) * sens < 0;
        else
            return (a.first < b.first ? -1 : (b.first < a.first ? 1 : 0)) * sens < 0;
    });
    for (size_t i = 0; i < cles.size(); ++i)
        lignes[i] = cles[i].second;
}

} // namespace

ListeResultats::ListeResultats(EtatRecherche& etat) : m_etat(etat) {}

void ListeResultats::DefinirObservateur(ObservateurListe* observateur) {
    // A null observer falls back to the built-in neutral one, so the notification calls below need
    // no null test.
    m_observateur = observateur ? observateur : &m_observateurNeutre;
}

// ---------------------------------------------------------------- filling

void ListeResultats::ViderResultats() {
    m_observateur->AvantVidage();
    m_lignes.clear();
    // shrink_to_fit gives back the memory of a large result rather than keeping its capacity for
    // the next one.
    m_lignes.shrink_to_fit();
    m_ordre.clear();
    m_ordre.shrink_to_fit();
    m_groupes.clear();
    m_enAttente.clear();
    m_positions.clear();
    m_positionsValides = false;
    m_entetes.clear();
    m_entetesUniques = false;
    m_totalEnteteUniques = 0;
    m_nombreListees = 0;
    m_observateur->ApresVidage();
}

// The id is the row's index in m_lignes, so after an emptying the ids run 0, 1, 2 and so on in
// order of addition.
IdLigne ListeResultats::AjouterLigne(int32_t fichier, int32_t groupe) {
    LigneResultat ligne;
    ligne.Fichier = fichier;
    ligne.Groupe = groupe;
    ligne.Icone = IconeDe(CheminDe(fichier).Nom);
    const auto id = static_cast<IdLigne>(m_lignes.size());
    m_lignes.push_back(ligne);
    ++m_nombreListees;
    // Group numbers may skip values: m_groupes grows to groupe + 1, and the groups in between stay
    // without rows.
    if (static_cast<size_t>(groupe) >= m_groupes.size())
        m_groupes.resize(static_cast<size_t>(groupe) + 1);
    AjouterAuRangement(id);
    m_observateur->LigneAjoutee(id);
    return id;
}

// A row joins its group's range directly when that range ends the storage
// (the usual case of an import or a uniques listing) or the group has no
// row yet; otherwise it waits for the next rebuild, and so do all rows
// after it, so that each group keeps the order of addition.
void ListeResultats::AjouterAuRangement(IdLigne ligne) const {
    PlaceGroupe& place = m_groupes[m_lignes[ligne].Groupe];
    const auto fin = static_cast<int32_t>(m_ordre.size());
    // Example: group 0 holds [0,3) and m_ordre has 3 slots; a group 0 row is appended (0+3 == 3),
    // then a row of an empty group 1 starts at 3; a further group 0 row finds 0+3 != 4 and waits,
    // and once anything waits every later row waits too.
    if (m_enAttente.empty() && (place.Debut + place.Nombre == fin || place.Nombre == 0)) {
        if (place.Nombre == 0)
            place.Debut = fin;
        m_ordre.push_back(ligne);
        ++place.Nombre;
        // The new row is the last of its group, and its id equals the current size of m_positions
        // whenever that index is valid, so push_back puts its position at the right place.
        if (m_positionsValides)
            m_positions.push_back(place.Nombre - 1);
        return;
    }
    m_enAttente.push_back(ligne);
    m_positionsValides = false;
}

void ListeResultats::RangerSiBesoin() const {
    if (!m_enAttente.empty())
        Ranger();
}

// Rebuilds m_ordre as every group's current range followed by room for its pending rows, in group
// index order, then fills that room in order of addition. Example: group 0 [a,b] and group 1 [c]
// with d (group 0) and e (group 1) pending gives [a,b,d,c,e]. Slots left outside all ranges by
// earlier removals are not copied.
void ListeResultats::Ranger() const {
    std::vector<int32_t> ajouts(m_groupes.size(), 0);
    for (IdLigne ligne : m_enAttente)
        ++ajouts[m_lignes[ligne].Groupe];
    std::vector<IdLigne> ordre;
    size_t total = m_enAttente.size();
    for (const PlaceGroupe& place : m_groupes)
        total += place.Nombre;
    ordre.reserve(total);
    std::vector<int32_t> curseurs(m_groupes.size());
    for (size_t g = 0; g < m_groupes.size(); ++g) {
        PlaceGroupe& place = m_groupes[g];
        const auto debut = static_cast<int32_t>(ordre.size());
        ordre.insert(ordre.end(), m_ordre.begin() + place.Debut,
                     m_ordre.begin() + place.Debut + place.Nombre);
        // Where this group's pending rows start, just after its old rows.
        curseurs[g] = static_cast<int32_t>(ordre.size());
        ordre.resize(ordre.size() + ajouts[g]);
        place.Debut = debut;
        place.Nombre += ajouts[g];
    }
    for (IdLigne ligne : m_enAttente)
        ordre[curseurs[m_lignes[ligne].Groupe]++] = ligne;
    m_ordre = std::move(ordre);
    m_positionsValides = false;
    // Swapping with an empty vector releases the pending list's memory, which clear alone would
    // keep.
    std::vector<IdLigne>().swap(m_enAttente);
}

// ---------------------------------------------------------------- headers

void ListeResultats::AfficherGroupes() {
    RangerSiBesoin();
    const int32_t nombre = m_etat.NombreGroupes();
    // Each group goes after every placed group of strictly larger total:
    // decreasing totals, and of equal totals the later group first.
    std::vector<int32_t> entetes(static_cast<size_t>(nombre));
    for (int32_t g = 0; g < nombre; ++g)
        entetes[g] = g;
    // Example: totals 10, 30, 10 for groups 0, 1, 2 give the header order 1, 2, 0.
    std::sort(entetes.begin(), entetes.end(), [this](int32_t a, int32_t b) {
        const uint64_t tailleA = m_etat.Groupes[static_cast<size_t>(a)].Taille;
        const uint64_t tailleB = m_etat.Groupes[static_cast<size_t>(b)].Taille;
        return tailleA != tailleB ? tailleA > tailleB : a > b;
    });
    if (!m_entetesUniques && entetes == m_entetes) {
        // The same headers again (the end of a run repeats the call): only
        // their texts may change.
        for (int32_t g = 0; g < nombre; ++g)
            ReecrireEntete(g, m_groupes[g].Nombre);
        return;
    }
    m_observateur->AvantEntetes();
    // The state may count groups that have no row here yet; they still need a PlaceGroupe to carry
    // a header count.
    if (m_groupes.size() < static_cast<size_t>(nombre))
        m_groupes.resize(static_cast<size_t>(nombre));
    m_entetes = std::move(entetes);
    // Each header first shows the number of rows its group holds.
    for (int32_t g = 0; g < nombre; ++g)
        m_groupes[g].NombreEntete = m_groupes[g].Nombre;
    m_entetesUniques = false;
    m_observateur->ApresEntetes();
}

void ListeResultats::AfficherGroupeUniques(int32_t nombre) {
    // Headers already showing the uniques group only get new figures; any other case rebuilds them
    // as one header on group 0.
    if (m_entetesUniques && AEntete(0)) {
        ReecrireEnteteUniques(nombre);
        return;
    }
    m_observateur->AvantEntetes();
    if (m_groupes.empty())
        m_groupes.resize(1);
    m_entetes.assign(1, 0);
    m_entetesUniques = true;
    m_groupes[0].NombreEntete = nombre;
    m_totalEnteteUniques = m_etat.TotalUniques;
    m_observateur->ApresEntetes();
}

void ListeResultats::MettreAJourGroupeUniques() {
    if (AEntete(0) && m_entetesUniques)
        ReecrireEnteteUniques(m_nombreListees);
}

void ListeResultats::ReecrireEnteteUniques(int32_t nombre) {
    const uint64_t total = m_etat.TotalUniques;
    // The observer hears only of a count or total that actually changed.
    if (m_groupes[0].NombreEntete == nombre && m_totalEnteteUniques == total)
        return;
    m_groupes[0].NombreEntete = nombre;
    m_totalEnteteUniques = total;
    m_observateur->EnteteReecrite(0);
}

void ListeResultats::ReecrireEntete(int32_t groupe, int32_t nombre) {
    if (!AEntete(groupe) || m_groupes[groupe].NombreEntete == nombre)
        return;
    m_groupes[groupe].NombreEntete = nombre;
    m_observateur->EnteteReecrite(groupe);
}

bool ListeResultats::AEntete(int32_t groupe) const {
    return groupe >= 0 && static_cast<size_t>(groupe) < m_groupes.size() &&
           m_groupes[groupe].NombreEntete >= 0;
}

// Uniques headers read count, message 324 and the total; duplicates headers read message 322, the
// count, message 323 and the group's size from the state, or 0 for a group the state no longer
// counts.
std::string ListeResultats::TexteEntete(int32_t groupe) const {
    if (!AEntete(groupe))
        return {};
    const std::string nombre = std::to_string(m_groupes[groupe].NombreEntete);
    if (m_entetesUniques)
        return nombre + Message(324) + FormaterTaille(m_totalEnteteUniques);
    const uint64_t total =
        GroupeDoublonsValide(groupe) ? m_etat.Groupes[static_cast<size_t>(groupe)].Taille : 0;
    return Message(322) + nombre + Message(323) + FormaterTaille(total);
}

// ---------------------------------------------------------------- removing

bool ListeResultats::GroupeDoublonsValide(int32_t groupe) const {
    // Checked against the state's group count, which can be smaller than m_groupes.
    return groupe >= 0 && static_cast<size_t>(groupe) < static_cast<size_t>(m_etat.NombreGroupes());
}

bool ListeResultats::EstListee(IdLigne ligne) const {
    return ligne >= 0 && static_cast<size_t>(ligne) < m_lignes.size() && m_lignes[ligne].Listee;
}

void ListeResultats::RetirerLigne(IdLigne ligne) {
    if (!EstListee(ligne))
        return;
    // The merge comes first so that OterDuRangement finds the row inside its group's range.
    RangerSiBesoin();
    const int32_t groupe = m_lignes[ligne].Groupe;
    // Header figures taken before the bookkeeping, so a rewrite is reported only when
    // Comptabiliser changed them.
    const int32_t enteteAvant = AEntete(groupe) ? m_groupes[groupe].NombreEntete : -1;
    const uint64_t totalAvant = m_totalEnteteUniques;
    m_observateur->AvantRetrait(ligne);
    Comptabiliser(ligne);
    OterDuRangement(ligne);
    m_observateur->ApresRetrait(ligne);
    if (AEntete(groupe) &&
        (m_groupes[groupe].NombreEntete != enteteAvant || m_totalEnteteUniques != totalAvant))
        m_observateur->EnteteReecrite(groupe);
}

void ListeResultats::RetirerLignes(const std::vector<IdLigne>& lignes) {
    RangerSiBesoin();
    m_observateur->AvantRetraits();
    std::vector<int32_t> touches;
    // Comptabiliser runs before the count is lowered, since in a uniques list it reads
    // m_nombreListees - 1 as the count after this row.
    for (IdLigne ligne : lignes) {
        if (!EstListee(ligne))
            continue;
        Comptabiliser(ligne);
        m_lignes[ligne].Listee = false;
        --m_nombreListees;
        touches.push_back(m_lignes[ligne].Groupe);
    }
    // Sorted and made unique so each touched group is compacted once, however many of its rows
    // went.
    std::sort(touches.begin(), touches.end());
    touches.erase(std::unique(touches.begin(), touches.end()), touches.end());
    for (int32_t groupe : touches)
        TasserGroupe(groupe);
    m_observateur->ApresRetraits();
}

void ListeResultats::RetirerGroupe(int32_t groupe) {
    if (groupe < 0 || static_cast<size_t>(groupe) >= m_groupes.size())
        return;
    RangerSiBesoin();
    m_observateur->AvantRetraits();
    // The span points into m_ordre, which this loop leaves untouched; the emptied range's slots
    // stay in m_ordre outside every range until the next rebuild.
    for (IdLigne ligne : LignesDuGroupe(groupe)) {
        m_lignes[ligne].Listee = false;
        --m_nombreListees;
    }
    m_groupes[groupe].Nombre = 0;
    m_positionsValides = false;
    // Only the state's member list is cleared here: no Comptabiliser call, so the group's Taille
    // is not lowered.
    if (m_etat.ModeDoublons && GroupeDoublonsValide(groupe))
        m_etat.Groupes[static_cast<size_t>(groupe)].Lignes.clear();
    m_observateur->ApresRetraits();
}

// The bookkeeping of one removal, before the row leaves its range: a group
// of several rows loses the row, its size and gets its new count; a group
// of one row is only emptied; a uniques list lowers its total.
void ListeResultats::Comptabiliser(IdLigne ligne) {
    const int32_t groupe = m_lignes[ligne].Groupe;
    // The size is read first, while the row still reads its record.
    const uint64_t taille = Taille(ligne);
    if (m_etat.ModeDoublons) {
        if (!GroupeDoublonsValide(groupe))
            return;
        CGroupe& etatGroupe = m_etat.Groupes[static_cast<size_t>(groupe)];
        auto& membres = etatGroupe.Lignes;
        if (membres.size() > 1) {
            membres.erase(std::remove(membres.begin(), membres.end(), ligne), membres.end());
            etatGroupe.Taille -= taille;
            if (AEntete(groupe))
                m_groupes[groupe].NombreEntete = static_cast<int32_t>(membres.size());
        } else {
            membres.clear();
        }
        return;
    }
    m_etat.TotalUniques -= taille;
    if (AEntete(0) && m_entetesUniques) {
        m_totalEnteteUniques = m_etat.TotalUniques;
        // The caller lowers m_nombreListees only after this call, hence the - 1.
        m_groupes[0].NombreEntete = m_nombreListees - 1;
    }
}

// Later rows of the range move one slot left; the last slot then holds a stale copy, which is
// dropped when the range ends the storage and otherwise lies outside every range.
void ListeResultats::OterDuRangement(IdLigne ligne) {
    PlaceGroupe& place = m_groupes[m_lignes[ligne].Groupe];
    const auto debut = m_ordre.begin() + place.Debut;
    const auto fin = debut + place.Nombre;
    const auto position = std::find(debut, fin, ligne);
    if (position != fin) {
        const bool finDuStockage = fin == m_ordre.end();
        std::move(position + 1, fin, position);
        --place.Nombre;
        if (finDuStockage)
            m_ordre.pop_back();
    }
    m_lignes[ligne].Listee = false;
    --m_nombreListees;
    m_positionsValides = false;
}

// remove_if keeps the listed rows in their order; m_ordre shrinks only when this group's range is
// its tail, as other ranges start after it.
void ListeResultats::TasserGroupe(int32_t groupe) {
    PlaceGroupe& place = m_groupes[groupe];
    const auto debut = m_ordre.begin() + place.Debut;
    const auto fin = debut + place.Nombre;
    const bool finDuStockage = fin == m_ordre.end();
    const auto nouvelleFin =
        std::remove_if(debut, fin, [this](IdLigne ligne) { return !m_lignes[ligne].Listee; });
    place.Nombre = static_cast<int32_t>(nouvelleFin - debut);
    m_positionsValides = false;
    if (finDuStockage)
        m_ordre.erase(nouvelleFin, m_ordre.end());
}

// ---------------------------------------------------------------- sorting

void ListeResultats::ListView1ColumnClick(int colonne) {
    m_colonneTri = colonne;
    // Every click flips the direction, also on a newly chosen column.
    m_sensTri = -m_sensTri;
    Trier();
}

void ListeResultats::TrierParDefaut() {
    // -1 picks the default order below: oldest date first.
    m_colonneTri = -1;
    Trier();
}

void ListeResultats::Trier() {
    RangerSiBesoin();
    m_observateur->AvantTri();
    // Rows are sorted within their own groups only; the groups' ranges do not move.
    for (size_t g = 0; g < m_groupes.size(); ++g)
        TrierGroupe(static_cast<int32_t>(g));
    m_positionsValides = false;
    m_observateur->ApresTri();
}

void ListeResultats::TrierGroupe(int32_t groupe) {
    PlaceGroupe& place = m_groupes[groupe];
    const std::span<IdLigne> lignes(m_ordre.data() + place.Debut, place.Nombre);
    switch (m_colonneTri) {
    case 0:
        TrierParCle(lignes, m_sensTri, [this](IdLigne l) { return CleNom(Nom(l)); });
        break;
    case 1:
        TrierParCle(lignes, m_sensTri, [this](IdLigne l) { return DateChronologique(l); });
        break;
    case 2:
        TrierParCle(lignes, m_sensTri, [this](IdLigne l) { return Taille(l); });
        break;
    case 3:
        TrierParCle(lignes, m_sensTri, [this](IdLigne l) { return CleNom(Emplacement(l)); });
        break;
    default:
        // The default ignores m_sensTri and always sorts ascending by date.
        TrierParCle(lignes, 1, [this](IdLigne l) { return DateChronologique(l); });
        break;
    }
}

int ListeResultats::ListView1Compare(IdLigne ligne1, IdLigne ligne2) const {
    const LigneResultat& a = m_lignes[ligne1];
    const LigneResultat& b = m_lignes[ligne2];
    // Group index decides first, in either direction, so rows of one group never mix with
    // another's.
    if (a.Groupe != b.Groupe)
        return a.Groupe < b.Groupe ? -1 : 1;
    const auto comparer = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (m_colonneTri) {
    case 0:
        return ComparerNoms(Nom(ligne1), Nom(ligne2)) * m_sensTri;
    case 1:
        return comparer(DateChronologique(ligne1), DateChronologique(ligne2)) * m_sensTri;
    case 2:
        return comparer(Taille(ligne1), Taille(ligne2)) * m_sensTri;
    case 3:
        return ComparerNoms(Emplacement(ligne1), Emplacement(ligne2)) * m_sensTri;
    default:
        return comparer(DateChronologique(ligne1), DateChronologique(ligne2));
    }
}

// ---------------------------------------------------------------- rows

void ListeResultats::DefinirCoche(IdLigne ligne, bool coche) {
    // Unlisted rows and unchanged marks send nothing.
    if (!EstListee(ligne) || m_lignes[ligne].Coche == coche)
        return;
    m_lignes[ligne].Coche = coche;
    m_observateur->LigneModifiee(ligne);
}

// Sets a mark without telling the observer, so that a batch can end with a single
// SignalerCochesModifiees.
void ListeResultats::DefinirCocheEnSilence(IdLigne ligne, bool coche) {
    if (EstListee(ligne))
        m_lignes[ligne].Coche = coche;
}

void ListeResultats::SignalerCochesModifiees() {
    m_observateur->CochesModifiees();
}

void ListeResultats::PourChaqueLigne(const std::function<void(IdLigne)>& action) const {
    RangerSiBesoin();
    // Groups are walked by index, not in the order of their headers.
    for (const PlaceGroupe& place : m_groupes)
        for (int32_t i = 0; i < place.Nombre; ++i)
            action(m_ordre[place.Debut + i]);
}

std::vector<IdLigne> ListeResultats::LignesDansLOrdre() const {
    std::vector<IdLigne> lignes;
    // m_nombreListees is the count of listed rows, the size this walk is expected to reach.
    lignes.reserve(static_cast<size_t>(m_nombreListees));
    PourChaqueLigne([&lignes](IdLigne ligne) { lignes.push_back(ligne); });
    return lignes;
}

std::span<const IdLigne> ListeResultats::LignesDuGroupe(int32_t groupe) const {
    if (groupe < 0 || static_cast<size_t>(groupe) >= m_groupes.size())
        return {};
    RangerSiBesoin();
    const PlaceGroupe& place = m_groupes[groupe];
    // The span stays valid only until m_ordre changes: a rebuild replaces the vector and removals
    // shift its contents.
    return {m_ordre.data() + place.Debut, static_cast<size_t>(place.Nombre)};
}

int32_t ListeResultats::PositionDansGroupe(IdLigne ligne) const {
    // An unlisted or unknown row has no position: -1.
    if (!EstListee(ligne))
        return -1;
    RangerSiBesoin();
    if (!m_positionsValides)
        IndexerPositions();
    return m_positions[ligne];
}

// Built when first asked after a change of order, so that a view looking up
// many rows (a selection, rows renamed by a move) pays one pass, not one
// search of the group per row.
void ListeResultats::IndexerPositions() const {
    // Rows outside every range keep -1.
    m_positions.assign(m_lignes.size(), -1);
    for (const PlaceGroupe& place : m_groupes)
        for (int32_t i = 0; i < place.Nombre; ++i)
            m_positions[m_ordre[place.Debut + i]] = i;
    m_positionsValides = true;
}

// A row can outlive its record only between the emptying of the store for
// a new search and this list's own ViderResultats: it then shows nothing
// rather than reading released memory.
const CFichier* ListeResultats::FichierDe(int32_t fichier) const {
    return fichier >= 0 && static_cast<size_t>(fichier) < m_etat.Fichiers.Taille()
               ? &m_etat.Fichiers[static_cast<size_t>(fichier)]
               : nullptr;
}

CheminFichier ListeResultats::CheminDe(int32_t fichier) const {
    const CFichier* enregistrement = FichierDe(fichier);
    // A missing record yields an empty CheminFichier, so its name and folder read as empty.
    return enregistrement ? m_etat.CheminDe(*enregistrement) : CheminFichier{};
}

std::string_view ListeResultats::Nom(IdLigne ligne) const {
    return CheminDe(m_lignes[ligne].Fichier).Nom;
}

std::string_view ListeResultats::Emplacement(IdLigne ligne) const {
    return CheminDe(m_lignes[ligne].Fichier).Emplacement();
}

std::string ListeResultats::CheminComplet(IdLigne ligne) const {
    const std::string_view dossier = Emplacement(ligne);
    const std::string_view nom = Nom(ligne);
    // A record without any folder names a file relative to nothing the
    // list knows: its name alone, never a made-up file in "/".
    if (dossier.empty())
        return std::string(nom);
    std::string chemin(dossier);
    // A folder already ending in '/', such as "/" itself, gets no second one.
    if (chemin.back() != '/')
        chemin += '/';
    chemin += nom;
    return chemin;
}

std::string ListeResultats::ModifieLe(IdLigne ligne) const {
    return TexteDateDos(DateDos(ligne));
}

std::string ListeResultats::TailleTexte(IdLigne ligne) const {
    return FormaterTaille(Taille(ligne));
}

uint64_t ListeResultats::Taille(IdLigne ligne) const {
    const CFichier* enregistrement = FichierDe(m_lignes[ligne].Fichier);
    // A missing record reads as size 0 and, below, date 0.
    return enregistrement ? enregistrement->Taille : 0;
}

int32_t ListeResultats::DateDos(IdLigne ligne) const {
    const CFichier* enregistrement = FichierDe(m_lignes[ligne].Fichier);
    return enregistrement ? enregistrement->Date : 0;
}

// The DOS date read unsigned: its year field fills the top bit from 2044
// on, so read signed those dates would sort as the oldest.
uint32_t ListeResultats::DateChronologique(IdLigne ligne) const {
    return static_cast<uint32_t>(DateDos(ligne));
}

void ListeResultats::FichierDeplace(IdLigne ligne, std::string_view nouveauChemin) {
    // Only the id's range is checked, not whether the row is listed, so an unlisted row is updated
    // too.
    if (ligne < 0 || static_cast<size_t>(ligne) >= m_lignes.size())
        return;
    if (!FichierDe(m_lignes[ligne].Fichier))
        return;
    m_etat.ChangerChemin(m_lignes[ligne].Fichier, nouveauChemin);
    // The icon follows the new name, whose extension may have changed.
    m_lignes[ligne].Icone = IconeDe(Nom(ligne));
    m_observateur->LigneModifiee(ligne);
}

int ListeResultats::IconeDe(std::string_view nom) const {
    // Without an icon source every row gets icon 0.
    return m_icones ? m_icones->IconePourExtension(ExtensionDe(nom)) : 0;
}
