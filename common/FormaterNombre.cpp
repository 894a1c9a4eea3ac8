/*
 * Formats numbers against the digit patterns described in the header, in two stages. A value first
 * becomes a ChiffresDecimaux: its sign, its integer digits, and its fraction digits already
 * rounded to the pattern's fraction positions. Ecrire then walks the two pattern halves, split at
 * the first ".", and lays those digits into them. Doubles go through DecomposerReel, which works
 * on decimal text so that rounding happens in base ten; 64-bit integers skip rounding and get an
 * all-zero fraction.
 */
#include "common/FormaterNombre.h"

#include "common/ParametresRegionaux.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

bool EstPositionChiffre(char c) {
    return c == '#' || c == '0';
}

// A number as decimal digits: integer digits without leading zeros ("" for
// zero) and exactly as many fraction digits as the pattern has positions.
struct ChiffresDecimaux {
    bool negatif = false;
    std::string entiers;
    std::string fraction;
};

struct MotifDecoupe {
    std::string entier;
    std::string fraction;
    bool avecSeparateur = false;
};

// Only the first "." splits the pattern; with none, the whole pattern is the integer part and no
// separator is ever written.
MotifDecoupe DecouperMotif(const std::string& motif) {
    const auto point = motif.find('.');
    if (point == std::string::npos) {
        return {motif, "", false};
    }
    return {motif.substr(0, point), motif.substr(point + 1), true};
}

std::size_t CompterPositions(const std::string& motif) {
    std::size_t nombre = 0;
    for (char c : motif) {
        nombre += EstPositionChiffre(c) ? 1 : 0;
    }
    return nombre;
}

// All zeros, "0" included, give an empty string, so zero writes nothing at "#" positions.
std::string SansZerosDeTete(std::string chiffres) {
    const auto premier = chiffres.find_first_not_of('0');
    return premier == std::string::npos ? std::string() : chiffres.substr(premier);
}

// Adds one unit at the last digit of entiers + fraction.
void Incrementer(ChiffresDecimaux& nombre) {
    // Works on the joined digits so that a carry crosses from the fraction into the integer part:
    // entiers "9" and fraction "99" give "999", then "1000", split back into "10" and "00".
    std::string tout = nombre.entiers + nombre.fraction;
    int i = static_cast<int>(tout.size()) - 1;
    for (; i >= 0 && tout[i] == '9'; --i) {
        tout[i] = '0';
    }
    if (i < 0) {
        tout.insert(tout.begin(), '1');
    } else {
        ++tout[i];
    }
    const auto tailleEntiers = tout.size() - nombre.fraction.size();
    nombre.entiers = SansZerosDeTete(tout.substr(0, tailleEntiers));
    nombre.fraction = tout.substr(tailleEntiers);
}

// 15 significant digits, as a double holds, then rounded half away from zero
// in decimal: 1.005 with two places gives 1.01, as a person would expect.
ChiffresDecimaux DecomposerReel(double valeur, std::size_t positionsFraction) {
    ChiffresDecimaux nombre;
    nombre.negatif = std::signbit(valeur);
    char tampon[40];
    // "%.14e" gives one digit before the point and fourteen after, and the exponent says where the
    // point really sits.
    std::snprintf(tampon, sizeof tampon, "%.14e", std::fabs(valeur));
    std::string mantisse;
    const char* c = tampon;
    for (; *c != 'e' && *c != '\0'; ++c) {
        if (*c != '.') {
            mantisse += *c;
        }
    }
    const int exposant = *c == 'e' ? std::atoi(c + 1) : 0;
    // For 0.00123 the exponent is -3, so tailleEntiers is -2 and two zeros go before the mantissa
    // digits; for 1e20 it is 21, more than the 15 digits, so zeros are appended.
    const int tailleEntiers = exposant + 1;
    std::string fraction;
    if (tailleEntiers <= 0) {
        fraction = std::string(static_cast<std::size_t>(-tailleEntiers), '0') + mantisse;
    } else if (static_cast<std::size_t>(tailleEntiers) >= mantisse.size()) {
        nombre.entiers = mantisse + std::string(tailleEntiers - mantisse.size(), '0');
    } else {
        nombre.entiers = mantisse.substr(0, tailleEntiers);
        fraction = mantisse.substr(tailleEntiers);
    }
    nombre.entiers = SansZerosDeTete(nombre.entiers);
    // Only the first dropped digit decides: 1.005 prints as 1.00500000000000e+00, giving fraction
    // "00500000000000"; digit 2 is "5", so "00" becomes "01".
    const bool arrondirVersLeHaut =
        fraction.size() > positionsFraction && fraction[positionsFraction] >= '5';
    fraction.resize(positionsFraction, '0');
    nombre.fraction = fraction;
    if (arrondirVersLeHaut) {
        Incrementer(nombre);
    }
    // A value that rounds to zero, such as -0.001 with two places, loses its sign so that no
    // "-0.00" appears.
    if (nombre.entiers.empty() && nombre.fraction.find_first_not_of('0') == std::string::npos) {
        nombre.negatif = false;
    }
    return nombre;
}

// The integer part of the pattern; the sign goes right before the first digit.
std::string EcrireEntiers(const std::string& motif, const std::string& chiffres, bool& signe) {
    // The sign flag is passed by reference: if no integer digit gets written, it stays set and
    // Ecrire writes the sign afterwards.
    const auto positions = CompterPositions(motif);
    // Digits are handed out from the right; the leftmost position takes the rest.
    const auto surplus = chiffres.size() > positions ? chiffres.size() - positions : 0;
    std::string texte;
    std::size_t position = 0;
    auto ecrireChiffres = [&](const std::string& morceau) {
        if (signe && !morceau.empty()) {
            texte += '-';
            signe = false;
        }
        texte += morceau;
    };
    // Example: "### ##0" with "5" gives a digit only at the last position, while the space is
    // copied, so the result is " 5"; for -5 the sign waits for that digit, giving " -5".
    for (char c : motif) {
        if (!EstPositionChiffre(c)) {
            texte += c;
            continue;
        }
        // Position index counted from the right, 0 for the rightmost.
        const auto depuisDroite = positions - 1 - position;
        std::string morceau;
        // Example: "##0" with "12345" has a surplus of 2, so the first position takes "123", then
        // "4" and "5" follow.
        if (position == 0 && surplus > 0) {
            morceau = chiffres.substr(0, surplus + 1);
        } else if (depuisDroite < chiffres.size()) {
            morceau = chiffres[chiffres.size() - 1 - depuisDroite];
        } else if (c == '0') {
            morceau = "0";
        }
        ecrireChiffres(morceau);
        ++position;
    }
    // A pattern with no digit positions appends all the digits after its other characters.
    if (positions == 0) {
        ecrireChiffres(chiffres);
    }
    return texte;
}

// The fraction part: a "#" position writes nothing when it and every digit
// after it are zeros.
std::string EcrireFraction(const std::string& motif, const std::string& chiffres) {
    std::string texte;
    std::size_t position = 0;
    for (std::size_t i = 0; i < motif.size(); ++i) {
        const char c = motif[i];
        if (!EstPositionChiffre(c)) {
            texte += c;
            continue;
        }
        // For "0#" with digits "50", the "#" sees only zeros from its position on and no "0" after
        // it, so 5.5 shows as "5,5".
        const bool resteNul = chiffres.find_first_not_of('0', position) == std::string::npos;
        const bool zeroObligatoireApres = motif.find('0', i) != std::string::npos;
        if (c == '0' || !resteNul || zeroObligatoireApres) {
            texte += chiffres[position];
        }
        ++position;
    }
    return texte;
}

std::string Ecrire(const ChiffresDecimaux& nombre, const MotifDecoupe& motif,
                   const std::string& separateurDecimal) {
    bool signe = nombre.negatif;
    std::string texte = EcrireEntiers(motif.entier, nombre.entiers, signe);
    const std::string fraction = EcrireFraction(motif.fraction, nombre.fraction);
    // Reached when the integer part wrote no digit, as for -0.5 with "#.0", which gives "-" and
    // then the fraction.
    if (signe) {
        texte += '-';
    }
    // The separator appears only when fraction text is written: "##0.##" with 3 gives "3".
    if (motif.avecSeparateur && !fraction.empty()) {
        texte += separateurDecimal;
    }
    return texte + fraction;
}

} // namespace

std::string FormaterMotif(double valeur, const std::string& motif,
                          const std::string& separateurDecimal) {
    // NaN and the infinities give an empty text.
    if (!std::isfinite(valeur)) {
        return {};
    }
    const auto decoupe = DecouperMotif(motif);
    const auto nombre = DecomposerReel(valeur, CompterPositions(decoupe.fraction));
    return Ecrire(nombre, decoupe, separateurDecimal);
}

std::string FormaterMotif(double valeur, const std::string& motif) {
    return FormaterMotif(valeur, motif, ParametresRegionaux::Courants().separateurDecimal);
}

std::string FormaterNombre(std::int64_t valeur, const std::string& motif) {
    ChiffresDecimaux nombre;
    nombre.negatif = valeur < 0;
    // Through unsigned so that the most negative value has a magnitude too.
    const auto grandeur = nombre.negatif ? 0 - static_cast<std::uint64_t>(valeur)
                                         : static_cast<std::uint64_t>(valeur);
    // Zero becomes "", so "### ### ###" writes no digit for it while "##0" writes "0".
    nombre.entiers = SansZerosDeTete(std::to_string(grandeur));
    const auto decoupe = DecouperMotif(motif);
    nombre.fraction = std::string(CompterPositions(decoupe.fraction), '0');
    return Ecrire(nombre, decoupe, ParametresRegionaux::Courants().separateurDecimal);
}
