#pragma once

#include "results/LigneResultat.h"

// What a view of the results list is told, on the thread that changes the
// list. Every "Avant" call comes while the list still has its old content,
// every "Apres" call once the change is complete.
class ObservateurListe {
  public:
    virtual ~ObservateurListe() = default;

    virtual void AvantVidage() {}
    virtual void ApresVidage() {}
    // The row was appended at the end of its group's rows.
    virtual void LigneAjoutee(IdLigne) {}
    virtual void AvantTri() {}
    virtual void ApresTri() {}
    // Headers were created or placed anew (AfficherGroupes, AfficherGroupeUniques).
    virtual void AvantEntetes() {}
    virtual void ApresEntetes() {}
    // Only the text of one header changed.
    virtual void EnteteReecrite(int32_t) {}
    virtual void AvantRetrait(IdLigne) {}
    virtual void ApresRetrait(IdLigne) {}
    // Several rows leave at once (RetirerLignes, RetirerGroupe).
    virtual void AvantRetraits() {}
    virtual void ApresRetraits() {}
    // The check box or the texts of one row changed.
    virtual void LigneModifiee(IdLigne) {}
    // Check boxes of many rows may have changed.
    virtual void CochesModifiees() {}
};
