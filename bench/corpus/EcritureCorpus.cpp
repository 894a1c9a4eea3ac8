/*
 * Writes a planned corpus to disk. Every folder is created first, then each file is streamed in 1
 * MiB chunks. The stream yields the shared prefix bytes when the content has them, followed by the
 * content's own bytes.
 */
#include "bench/corpus/EcritureCorpus.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

// Each stream seeds its own prefix generator from plan.GrainePrefixe, so all contents with
// PrefixeCommun begin with the same bytes. The prefix covers at most LongueurPrefixe bytes and
// never runs past the file's size.
FluxContenu::FluxContenu(const PlanCorpus& plan, const ContenuPrevu& contenu)
    : m_prefixe(plan.GrainePrefixe), m_propre(contenu.Graine),
      m_resteDuPrefixe(contenu.PrefixeCommun ? std::min(plan.LongueurPrefixe, contenu.Taille) : 0),
      m_restant(contenu.Taille) {}

// Example: with a 4096-byte prefix, a size of 10000 and a 1 MiB buffer, n is 10000. The call
// writes 4096 prefix bytes then 5904 own bytes, and the remaining count drops to 0.
size_t FluxContenu::Lire(std::span<std::byte> tampon) {
    const auto n = static_cast<size_t>(std::min<uint64_t>(tampon.size(), m_restant));
    const auto duPrefixe = static_cast<size_t>(std::min<uint64_t>(n, m_resteDuPrefixe));
    m_prefixe.Remplir(tampon.first(duPrefixe));
    m_propre.Remplir(tampon.subspan(duPrefixe, n - duPrefixe));
    m_resteDuPrefixe -= duPrefixe;
    m_restant -= n;
    return n;
}

namespace {

constexpr size_t TailleTampon = 1 << 20;

std::string MessageSysteme(const std::string& action, const std::filesystem::path& chemin) {
    return action + " " + chemin.string() + ": " + std::strerror(errno);
}

bool EcrireTout(int descripteur, const std::byte* octets, size_t taille) {
    while (taille > 0) {
        const ssize_t ecrit = ::write(descripteur, octets, taille);
        if (ecrit < 0 && errno == EINTR)
            continue;
        // A write that returns 0 is treated as a failure, so the loop cannot spin forever.
        if (ecrit <= 0)
            return false;
        octets += ecrit;
        taille -= static_cast<size_t>(ecrit);
    }
    return true;
}

std::string EcrireFichier(const PlanCorpus& plan, const ContenuPrevu& contenu,
                          const std::filesystem::path& chemin, std::vector<std::byte>& tampon) {
    const int descripteur = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descripteur < 0)
        return MessageSysteme("cannot create", chemin);
    FluxContenu flux(plan, contenu);
    std::string erreur;
    while (flux.Restant() > 0 && erreur.empty()) {
        const size_t n = flux.Lire(tampon);
        if (!EcrireTout(descripteur, tampon.data(), n))
            erreur = MessageSysteme("cannot write", chemin);
    }
    // A close failure is reported only when no earlier error was kept.
    if (::close(descripteur) != 0 && erreur.empty())
        erreur = MessageSysteme("cannot close", chemin);
    return erreur;
}

} // namespace

BilanEcriture EcrireCorpus(const PlanCorpus& plan, const std::filesystem::path& racine) {
    BilanEcriture bilan;
    std::error_code code;
    for (const std::string& dossier : plan.Dossiers) {
        std::filesystem::create_directories(racine / dossier, code);
        if (code) {
            bilan.Erreur = "cannot create " + (racine / dossier).string() + ": " + code.message();
            return bilan;
        }
    }
    std::vector<std::byte> tampon(TailleTampon);
    for (const FichierPrevu& fichier : plan.Fichiers) {
        const ContenuPrevu& contenu = plan.Contenus[fichier.Contenu];
        // Files are written in plan order and the first error stops the run. NbFichiers and Octets
        // count only files that were fully written.
        bilan.Erreur = EcrireFichier(plan, contenu, racine / fichier.Chemin, tampon);
        if (!bilan.Erreur.empty())
            return bilan;
        ++bilan.NbFichiers;
        bilan.Octets += contenu.Taille;
    }
    return bilan;
}
