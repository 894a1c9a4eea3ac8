#pragma once

#include <string>
#include <string_view>

// A file written so that it replaces the previous one in one step: the
// bytes go to a new file beside it, which is synced and then renamed over
// it. A crash, a signal or a full disk in the middle leaves the previous
// file whole, never half a file; once renamed, the folder is synced too.
// Where there was no previous file there is nothing to keep whole: the new
// file still appears in one step, but unsynced (a sync costs milliseconds,
// as long as a small search, and a power cut could only lose what it made).
// A target that is a link is replaced where the link leads (the link
// stays). A target that is not a regular file (a named pipe, a device), or
// whose folder refuses new files, is written in place as before. An
// existing target that may not be written is refused, as writing it in
// place would be.
class RemplacementFichier {
  public:
    explicit RemplacementFichier(std::string chemin);
    // Without Valider, the new file is removed and the previous one stays.
    ~RemplacementFichier();
    RemplacementFichier(const RemplacementFichier&) = delete;
    RemplacementFichier& operator=(const RemplacementFichier&) = delete;

    // Where to write; -1 when the file could not be opened (see Erreur).
    [[nodiscard]] int Descripteur() const { return m_descripteur; }
    // The errno of the first failure, 0 while all went well.
    [[nodiscard]] int Erreur() const { return m_erreur; }

    // All of `texte`; false (and Erreur set) on failure.
    bool Ecrire(std::string_view texte);
    // Syncs, closes and puts the new file in place of the previous one.
    // Returns Erreur(): 0 when the file is in place.
    int Valider();

  private:
    void Abandonner();

    std::string m_cible;
    std::string m_temporaire;
    int m_descripteur = -1;
    int m_erreur = 0;
    // A previous file is there to be kept whole.
    bool m_synchroniser = false;
};
