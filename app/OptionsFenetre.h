#pragma once

class FichierIni;
class QObject;
class Reglages;

// The keys of TableOptions between Option.ini and the controls of the same
// names found under `fenetre`.

// In the order of loading; a change of a control runs its rule, as if the
// user had made it. A digits-only field gets what it would keep of the value.
void ChargerOptionsDans(QObject& fenetre, const FichierIni& options);
// In the order of saving.
void EnregistrerOptionsDe(const QObject& fenetre, Reglages& options);
