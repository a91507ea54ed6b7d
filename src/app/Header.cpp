/*
 * Reads the environment afresh on each call, turning getenv's null into an empty string.
 */
#include "src/app/Header.h"

#include <cstdlib>

std::string Header::ClientKey() {
    const char* key = std::getenv("LANTERVALE_CLIENT_KEY");
    return key ? key : "";
}
