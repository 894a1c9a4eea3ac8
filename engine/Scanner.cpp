#include "engine/Scanner.h"

#include "common/Messages.h"
#include "common/SurUneLigne.h"
#include "engine/NomEtExtension.h"
#include "engine/ProspectionDossiers.h"
#include "engine/TypeExamine.h"
#include "platform/DateDos.h"
#include "platform/Descripteur.h"
#include "platform/MinusculesLocales.h"
#include "platform/OuvrirChemin.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <unordered_set>
#include <vector>

namespace {

// Capacities reserved at the start of a scan (room in the tables of blocks
// only: no element memory is committed before it is used).
constexpr std::size_t CapaciteFichiers = 7'456'540;
constexpr std::size_t CapaciteDoublons = 29'826'161;
constexpr std::size_t CapaciteGroupes = 26'843'545;

// Folders the walk never enters, whatever the roots.
constexpr const char* DossiersSysteme[] = {"/proc", "/sys", "/dev"};

// A file or a folder, whatever the path it is reached through.
struct Identite {
    dev_t Peripherique;
    ino_t Inode;
    bool operator==(const Identite&) const = default;
};

struct HacherIdentite {
    std::size_t operator()(const Identite& id) const {
        return std::hash<uint64_t>{}(static_cast<uint64_t>(id.Inode) * 0x9E3779B97F4A7C15ull ^
                                     static_cast<uint64_t>(id.Peripherique));
    }
};

// Illisible: listed by its folder, but its attributes cannot be read.
enum class Nature : uint8_t { Inconnue, Fichier, Dossier, Ignoree, Illisible };

// From this many entries, a folder's entries are examined by two threads.
constexpr std::size_t EntreesPourDeuxFils = 48;

// Folders of the walk kept open at most: deeper ones are reopened from
// their child when the walk comes back to them.
constexpr std::size_t DossiersOuvertsMax = 64;

// Reading ahead starts once listing this many folders had to read this many
// 512-byte blocks from disk each: the disk is cold. (A warm walk too reads
// a block now and then, never as much.) Then this many threads read ahead
// up to this many subfolders of each folder of the walk's branch.
constexpr int DossiersLusDuDisque = 4;
constexpr long BlocsDossierFroid = 64;
constexpr std::size_t FilsProspection = 4;
constexpr std::size_t FenetreProspection = 8;

// Blocks the calling thread has read from disk so far (the page cache
// spares the others).
long BlocsLusDuDisque() {
    struct rusage usage {};
    ::getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_inblock;
}

// One entry of a folder kept after the enumeration filters, with what the
// walk needs from its attributes.
struct Entree {
    uint32_t DebutNom;
    uint32_t LongueurNom;
    unsigned char Type;
    Nature Genre;
    uint64_t Taille;
    std::time_t Modification;
    Identite Id;
};

// Entries of one folder, read at once so that a folder's enumeration is
// over before its subfolders are walked.
struct ListeEntrees {
    std::string Noms;
    std::vector<Entree> Entrees;

    [[nodiscard]] std::string_view Nom(const Entree& entree) const {
        return std::string_view(Noms).substr(entree.DebutNom, entree.LongueurNom);
    }
    // The name followed by its terminating zero.
    [[nodiscard]] const char* NomC(const Entree& entree) const {
        return Noms.data() + entree.DebutNom;
    }
};

// A folder of the walk's current branch: its entries, the next one to
// take, and the folder itself, open unless the branch is deeper than
// DossiersOuvertsMax below it.
struct Niveau {
    ListeEntrees Liste;
    std::size_t Suivante = 0;
    Descripteur Dossier;
    Identite Id{};
    // Length of the walk's path at this folder (it ends with "/").
    std::size_t LongueurChemin = 0;
    // The folder's record in EtatRecherche::Dossiers, made with its first
    // file kept; -1 before.
    int64_t Enregistrement = -1;
    // Reading ahead: the entries looked at for subfolders to announce, the
    // subfolders announced and those the walk has taken.
    std::size_t EntreesAnnoncees = 0;
    std::size_t DossiersAnnonces = 0;
    std::size_t DossiersPris = 0;
};

// A second thread that examines half of the entries of a large folder while
// the walking thread examines the other half: asking the system for the
// attributes of each entry is most of the cost of a walk.
class AideExamen {
  public:
    AideExamen() : m_fil([this] { Boucle(); }) {}
    ~AideExamen() {
        {
            std::lock_guard verrou(m_verrou);
            m_fin = true;
        }
        m_signal.notify_all();
    }

    void Lancer(std::function<void()> travail) {
        {
            std::lock_guard verrou(m_verrou);
            m_travail = std::move(travail);
        }
        m_signal.notify_all();
    }

    void Attendre() {
        std::unique_lock verrou(m_verrou);
        m_signal.wait(verrou, [&] { return !m_travail; });
    }

  private:
    void Boucle() {
        std::unique_lock verrou(m_verrou);
        while (true) {
            m_signal.wait(verrou, [&] { return m_fin || m_travail; });
            if (m_fin) {
                return;
            }
            verrou.unlock();
            m_travail();
            verrou.lock();
            m_travail = nullptr;
            m_signal.notify_all();
        }
    }

    std::mutex m_verrou;
    std::condition_variable m_signal;
    std::function<void()> m_travail;
    bool m_fin = false;
    std::jthread m_fil;
};

bool EstRecyclageOuVolume(std::string_view nom) {
    constexpr std::string_view Recyclage = "$recycle.bin";
    constexpr std::string_view Volume = "system volume information";
    if (nom.size() != Recyclage.size() && nom.size() != Volume.size()) {
        return false;
    }
    const std::string minuscule = MinusculesLocales(nom);
    return minuscule == Recyclage || minuscule == Volume;
}

Identite IdDe(int descripteur) {
    struct stat attributs {};
    if (::fstat(descripteur, &attributs) != 0) {
        return {};
    }
    return {attributs.st_dev, attributs.st_ino};
}

int OuvrirDossier(int parent, const char* nom) {
    return ::openat(parent, nom, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// A folder that cannot be opened because it is closed to the user or has
// just gone contributes nothing silently; any other failure leaves files
// out of the search and is reported.
bool EchecSilencieux(int erreur) {
    return erreur == EACCES || erreur == EPERM || erreur == ENOENT || erreur == ENOTDIR;
}

class ParcoursDossiers {
  public:
    explicit ParcoursDossiers(const ContexteTravail& contexte)
        : m_contexte(contexte), m_etat(contexte.Etat) {
        for (const char* dossier : DossiersSysteme) {
            Exclure(dossier, m_systeme);
            Exclure(dossier, m_exclus);
        }
        for (const std::string& dossier : m_etat.DossiersExclus) {
            Exclure(dossier, m_exclus);
        }
        for (const std::string& fichier : m_etat.FichiersExclus) {
            struct stat attributs {};
            if (::stat(fichier.c_str(), &attributs) == 0 && S_ISREG(attributs.st_mode)) {
                m_fichiersExclus.insert({attributs.st_dev, attributs.st_ino});
            }
        }
    }

    void ParcourirRacine(const std::string& entree) {
        std::string chemin = entree.substr(0, entree.find('*'));
        if (!m_etat.InclureCaches && chemin != "/" && RacineCachee(chemin)) {
            return;
        }
        m_contexte.RapportHorodate(Message(320) + SurUneLigne(entree));
        struct stat attributs {};
        if (!chemin.empty() && ::stat(chemin.c_str(), &attributs) == 0 &&
            !DansLeSysteme(chemin, S_ISDIR(attributs.st_mode))) {
            if (S_ISDIR(attributs.st_mode)) {
                if (chemin.back() != '/') {
                    chemin += '/';
                }
                if (AEntrer({attributs.st_dev, attributs.st_ino})) {
                    ParcourirDepuis(chemin);
                }
            } else if (S_ISREG(attributs.st_mode) && chemin.back() != '/' &&
                       !FichierExclu({attributs.st_dev, attributs.st_ino})) {
                const CheminFichier parties = CheminFichier::De(chemin);
                const auto taille = static_cast<uint64_t>(attributs.st_size);
                if (Retenu(parties.Nom, taille)) {
                    Ajouter(m_etat.AjouterDossier(parties.Dossier), parties.Nom, taille,
                            attributs.st_mtime);
                }
            }
        }
        m_etat.DossiersRecherches.push_back(entree);
    }

  private:
    using Ensemble = std::unordered_set<Identite, HacherIdentite>;

    static void Exclure(const std::string& dossier, Ensemble& ensemble) {
        struct stat attributs {};
        if (::stat(dossier.c_str(), &attributs) == 0 && S_ISDIR(attributs.st_mode)) {
            ensemble.insert({attributs.st_dev, attributs.st_ino});
        }
    }

    // A root inside a folder the walk never enters is not walked either:
    // its folder and each parent up to "/" are compared with them.
    [[nodiscard]] bool DansLeSysteme(const std::string& racine, bool dossier) const {
        const std::string chemin = dossier ? racine : racine.substr(0, racine.rfind('/') + 1);
        Descripteur courant(OuvrirChemin(AT_FDCWD, chemin.empty() ? std::string(".") : chemin,
                                         O_PATH | O_DIRECTORY | O_CLOEXEC));
        while (courant.Ouvert()) {
            const Identite id = IdDe(courant.Valeur());
            if (m_systeme.contains(id)) {
                return true;
            }
            Descripteur parent(::openat(courant.Valeur(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (parent.Ouvert() && IdDe(parent.Valeur()) == id) {
                return false;
            }
            courant = std::move(parent);
        }
        return false;
    }

    // A root is hidden when its own name begins with a dot; one that cannot
    // be read is passed over the same way.
    static bool RacineCachee(const std::string& chemin) {
        struct stat attributs {};
        if (::stat(chemin.c_str(), &attributs) != 0) {
            return true;
        }
        std::string_view sansBarre = chemin;
        while (sansBarre.size() > 1 && sansBarre.back() == '/') {
            sansBarre.remove_suffix(1);
        }
        return NomDuChemin(sansBarre).starts_with('.');
    }

    // FichiersExclus by identity, so that another path, a link or another
    // name of the same file is left out too. A file that does not exist
    // when the walk starts has nothing to leave out: the program writes its
    // list and report only once the search is over.
    [[nodiscard]] bool FichierExclu(const Identite& id) const {
        return !m_fichiersExclus.empty() && m_fichiersExclus.contains(id);
    }

    // A folder is walked once per search, wherever it is reached from, and
    // never when it is excluded.
    bool AEntrer(const Identite& id) {
        return !m_exclus.contains(id) && m_parcourus.insert(id).second;
    }

    // The walk of a root folder (`dossier` ends with "/"), depth first: a
    // subfolder is walked completely where it is met, before the next entry
    // of its parent. Each folder is opened relative to its parent, so the
    // depth of the tree and the length of its paths only cost memory.
    void ParcourirDepuis(const std::string& dossier) {
        m_chemin = dossier;
        m_profondeur = 0;
        Descripteur racine(OuvrirChemin(AT_FDCWD, m_chemin, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!racine.Ouvert()) {
            if (!EchecSilencieux(errno)) {
                Signaler(m_chemin);
            }
            return;
        }
        if (!Descendre(std::move(racine))) {
            return;
        }
        while (m_profondeur > 0) {
            Niveau& niveau = *m_niveaux[m_profondeur - 1];
            if (niveau.Suivante == niveau.Liste.Entrees.size()) {
                Remonter();
                if (m_profondeur == 0 || FinEntree()) {
                    return;
                }
                continue;
            }
            const Entree& entree = niveau.Liste.Entrees[niveau.Suivante++];
            const std::string_view nom = niveau.Liste.Nom(entree);
            if (entree.Genre == Nature::Dossier) {
                ++niveau.DossiersPris;
                Prospecter(niveau, m_profondeur - 1);
                if (AEntrer(entree.Id) && Entrer(niveau, entree)) {
                    continue;
                }
            } else if (entree.Genre == Nature::Illisible) {
                m_chemin.append(nom);
                Signaler(m_chemin);
                m_chemin.resize(niveau.LongueurChemin);
            } else if (!FichierExclu(entree.Id) && Retenu(nom, entree.Taille)) {
                if (niveau.Enregistrement < 0) {
                    niveau.Enregistrement = m_etat.AjouterDossier(m_chemin);
                }
                Ajouter(static_cast<uint32_t>(niveau.Enregistrement), nom, entree.Taille,
                        entree.Modification);
            }
            if (FinEntree()) {
                return;
            }
        }
    }

    // After each entry of a folder: true when the walk must stop.
    [[nodiscard]] bool FinEntree() const {
        m_contexte.UniteFaite(Travailleur::Recherche);
        return m_contexte.Arrete();
    }

    // Opens the subfolder `entree` of `niveau` and makes it the current
    // folder; false when it cannot be walked.
    bool Entrer(Niveau& niveau, const Entree& entree) {
        const std::string_view nom = niveau.Liste.Nom(entree);
        m_chemin.append(nom);
        m_chemin += '/';
        if (!niveau.Dossier.Ouvert()) {
            niveau.Dossier = Descripteur(
                OuvrirChemin(AT_FDCWD, std::string_view(m_chemin).substr(0, niveau.LongueurChemin),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        }
        Descripteur dossier(niveau.Dossier.Ouvert()
                                ? OuvrirDossier(niveau.Dossier.Valeur(), niveau.Liste.NomC(entree))
                                : -1);
        if (!dossier.Ouvert()) {
            if (!niveau.Dossier.Ouvert() || !EchecSilencieux(errno)) {
                Signaler(m_chemin);
            }
            m_chemin.resize(niveau.LongueurChemin);
            return false;
        }
        if (!Descendre(std::move(dossier))) {
            m_chemin.resize(niveau.LongueurChemin);
            return false;
        }
        return true;
    }

    // Reads the open folder at the end of m_chemin and makes it the current
    // folder; false when it cannot be read.
    bool Descendre(Descripteur dossier) {
        if (m_niveaux.size() <= m_profondeur) {
            m_niveaux.emplace_back(std::make_unique<Niveau>());
        }
        Niveau& niveau = *m_niveaux[m_profondeur];
        const long blocsLus = BlocsLusDuDisque();
        if (!Enumerer(dossier.Valeur(), niveau.Liste)) {
            return false;
        }
        ReconnaitreDisqueFroid(BlocsLusDuDisque() - blocsLus);
        niveau.Suivante = 0;
        niveau.Id = IdDe(dossier.Valeur());
        niveau.Dossier = std::move(dossier);
        niveau.LongueurChemin = m_chemin.size();
        niveau.Enregistrement = -1;
        niveau.EntreesAnnoncees = 0;
        niveau.DossiersAnnonces = 0;
        niveau.DossiersPris = 0;
        Prospecter(niveau, m_profondeur);
        ++m_profondeur;
        if (m_profondeur > DossiersOuvertsMax) {
            m_niveaux[m_profondeur - 1 - DossiersOuvertsMax]->Dossier.Fermer();
        }
        return true;
    }

    // Starts reading ahead once enough folders were listed from the disk;
    // `blocs` were read to list the last one.
    void ReconnaitreDisqueFroid(long blocs) {
        if (!m_prospection && blocs >= BlocsDossierFroid &&
            ++m_dossiersLusDuDisque == DossiersLusDuDisque) {
            m_prospection = std::make_unique<ProspectionDossiers>(FilsProspection);
        }
    }

    // Once the disk is known to be cold, keeps the next FenetreProspection
    // subfolders of `niveau` (at `profondeur`, the current end of the walk's
    // path) announced ahead of the walk.
    void Prospecter(Niveau& niveau, std::size_t profondeur) {
        if (!m_prospection) {
            return;
        }
        const std::vector<Entree>& entrees = niveau.Liste.Entrees;
        while (niveau.EntreesAnnoncees < entrees.size() &&
               niveau.DossiersAnnonces < niveau.DossiersPris + FenetreProspection) {
            const Entree& entree = entrees[niveau.EntreesAnnoncees++];
            if (entree.Genre == Nature::Dossier && !m_exclus.contains(entree.Id) &&
                !m_parcourus.contains(entree.Id)) {
                std::string chemin = m_chemin.substr(0, niveau.LongueurChemin);
                chemin.append(niveau.Liste.Nom(entree)).append("/");
                m_prospection->Annoncer(profondeur, std::move(chemin));
                ++niveau.DossiersAnnonces;
            }
        }
    }

    // Leaves the current folder for its parent, reopening the parent
    // through ".." when it was closed; a parent reached through a link is
    // not what ".." gives, and is reopened by its path when needed.
    void Remonter() {
        Niveau& fini = *m_niveaux[m_profondeur - 1];
        --m_profondeur;
        if (m_prospection) {
            m_prospection->Abandonner(m_profondeur);
        }
        if (m_profondeur > 0) {
            Niveau& parent = *m_niveaux[m_profondeur - 1];
            if (!parent.Dossier.Ouvert() && fini.Dossier.Ouvert()) {
                Descripteur dessus(OuvrirDossier(fini.Dossier.Valeur(), ".."));
                if (dessus.Ouvert() && IdDe(dessus.Valeur()) == parent.Id) {
                    parent.Dossier = std::move(dessus);
                }
            }
            m_chemin.resize(parent.LongueurChemin);
        }
        fini.Dossier.Fermer();
    }

    // An entry the walk cannot reach: reported as an unreadable file is.
    void Signaler(std::string_view chemin) {
        m_contexte.Rapport(Message(302) + SurUneLigne(chemin));
        m_etat.NbErreurs.fetch_add(1);
    }

    // Reads the entries of a folder that pass the enumeration filters:
    // hidden entries unless InclureCaches, anything that is neither a
    // regular file nor a folder (after following a link to a folder),
    // links to files, "." and "..", and the recycle bin and volume
    // information names. False when the folder cannot be read.
    bool Enumerer(int descripteur, ListeEntrees& liste) {
        liste.Noms.clear();
        liste.Entrees.clear();
        const int copie = ::fcntl(descripteur, F_DUPFD_CLOEXEC, 0);
        if (copie < 0) {
            return false;
        }
        DIR* repertoire = ::fdopendir(copie);
        if (repertoire == nullptr) {
            ::close(copie);
            return false;
        }
        while (const dirent* element = ::readdir(repertoire)) {
            const std::string_view nom = element->d_name;
            if (nom == "." || nom == "..") {
                continue;
            }
            if (!m_etat.InclureCaches && nom.starts_with('.')) {
                continue;
            }
            if (EstRecyclageOuVolume(nom)) {
                continue;
            }
            Entree entree{};
            entree.DebutNom = static_cast<uint32_t>(liste.Noms.size());
            entree.LongueurNom = static_cast<uint32_t>(nom.size());
            entree.Type = element->d_type;
            liste.Noms.append(nom);
            liste.Noms += '\0';
            liste.Entrees.push_back(entree);
        }
        ::closedir(repertoire);
        ExaminerTout(descripteur, liste);
        std::erase_if(liste.Entrees, [](const Entree& entree) {
            return entree.Genre == Nature::Ignoree || entree.Genre == Nature::Inconnue;
        });
        return true;
    }

    void ExaminerTout(int descripteur, ListeEntrees& liste) {
        const auto examiner = [&](std::size_t debut, std::size_t fin) {
            for (std::size_t i = debut; i < fin && !m_contexte.Arrete(); ++i) {
                Examiner(descripteur, liste.NomC(liste.Entrees[i]), liste.Entrees[i]);
            }
        };
        const std::size_t nombre = liste.Entrees.size();
        if (nombre < EntreesPourDeuxFils) {
            examiner(0, nombre);
            return;
        }
        if (!m_aide) {
            m_aide = std::make_unique<AideExamen>();
        }
        m_aide->Lancer([&] { examiner(nombre / 2, nombre); });
        examiner(0, nombre / 2);
        m_aide->Attendre();
    }

    // An entry gone since the enumeration is passed over; one whose
    // attributes cannot be read is kept as Illisible, since the walk
    // cannot tell whether files are left out.
    static void Examiner(int descripteur, const char* nom, Entree& entree) {
        entree.Genre = Nature::Ignoree;
        if (!TypeExamine(entree.Type)) {
            return;
        }
        struct stat attributs {};
        if (::fstatat(descripteur, nom, &attributs, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) {
                entree.Genre = Nature::Illisible;
            }
            return;
        }
        if (S_ISLNK(attributs.st_mode)) {
            // A link to a folder counts as the folder; a link to a file holds
            // no data of its own and is passed over.
            if (::fstatat(descripteur, nom, &attributs, 0) != 0 || !S_ISDIR(attributs.st_mode)) {
                return;
            }
        }
        entree.Id = {attributs.st_dev, attributs.st_ino};
        if (S_ISDIR(attributs.st_mode)) {
            entree.Genre = Nature::Dossier;
        } else if (S_ISREG(attributs.st_mode)) {
            entree.Genre = Nature::Fichier;
            entree.Taille = static_cast<uint64_t>(attributs.st_size);
            entree.Modification = attributs.st_mtime;
        }
    }

    [[nodiscard]] bool ExtensionRetenue(std::string_view nom) const {
        if (m_etat.Extensions.empty()) {
            return true;
        }
        const std::string extension = MinusculesLocales(ExtensionDuChemin(nom));
        const bool listee = std::find(m_etat.Extensions.begin(), m_etat.Extensions.end(),
                                      extension) != m_etat.Extensions.end();
        return listee == m_etat.FiltreInclusion;
    }

    [[nodiscard]] bool TailleRetenue(uint64_t taille) const {
        const auto signee = static_cast<int64_t>(taille);
        if (m_etat.TailleMin > signee) {
            return false;
        }
        return m_etat.TailleMax == -1 || signee <= m_etat.TailleMax;
    }

    [[nodiscard]] bool Retenu(std::string_view nom, uint64_t taille) const {
        return ExtensionRetenue(nom) && TailleRetenue(taille);
    }

    void Ajouter(uint32_t dossier, std::string_view nom, uint64_t taille,
                 std::time_t modification) {
        m_etat.AjouterFichier(dossier, nom, taille, DateDosDepuisInstant(modification));
        m_etat.NbFichiers.fetch_add(1);
        m_etat.TailleFichiers.fetch_add(taille);
    }

    const ContexteTravail& m_contexte;
    EtatRecherche& m_etat;
    Ensemble m_systeme;
    Ensemble m_exclus;
    Ensemble m_parcourus;
    Ensemble m_fichiersExclus;
    // The current branch of the walk: m_niveaux[0 .. m_profondeur - 1].
    std::vector<std::unique_ptr<Niveau>> m_niveaux;
    std::size_t m_profondeur = 0;
    std::string m_chemin;
    std::unique_ptr<AideExamen> m_aide;
    int m_dossiersLusDuDisque = 0;
    std::unique_ptr<ProspectionDossiers> m_prospection;
};

bool ReserverCapacites(EtatRecherche& etat) {
    const bool fichiers = etat.Fichiers.Reserver(CapaciteFichiers);
    const bool doublons = etat.Doublons.Reserver(CapaciteDoublons);
    const bool groupes = etat.Groupes.Reserver(CapaciteGroupes);
    return fichiers && doublons && groupes;
}

} // namespace

void Scanner(const ContexteTravail& contexte) {
    EtatRecherche& etat = contexte.Etat;
    contexte.Lignes.ViderResultats();
    contexte.RapportHorodate(Message(301));
    if (!ReserverCapacites(etat)) {
        contexte.RapportHorodate(" - Warning : Can not allocate memory");
    }
    etat.DossiersRecherches.clear();
    contexte.ChangerEtape(1);

    ParcoursDossiers parcours(contexte);
    for (const std::string& racine : etat.Racines) {
        if (contexte.Arrete()) {
            break;
        }
        parcours.ParcourirRacine(racine);
    }
}
