/*
 * Both lookups go to TableMessages::Courante(), so they follow whichever table is current at call
 * time.
 */
#include "common/Messages.h"

#include "common/TableMessages.h"

const std::string& Message(int numero) {
    return TableMessages::Courante().Message(numero);
}

const std::string& TexteFenetre(const std::string& nom) {
    return TableMessages::Courante().TexteFenetre(nom);
}
