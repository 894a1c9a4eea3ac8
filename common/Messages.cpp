#include "common/Messages.h"

const std::string& Message(int) {
    static const std::string vide;
    return vide;
}
