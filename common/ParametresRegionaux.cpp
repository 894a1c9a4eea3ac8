/*
 * One process-wide set of formats, built with the defaults on first use; Definir replaces it whole
 * and Courants reads it.
 */
#include "common/ParametresRegionaux.h"

namespace {

ParametresRegionaux& Parametres() {
    static ParametresRegionaux parametres;
    return parametres;
}

} // namespace

const ParametresRegionaux& ParametresRegionaux::Courants() {
    return Parametres();
}

void ParametresRegionaux::Definir(ParametresRegionaux parametres) {
    Parametres() = std::move(parametres);
}
