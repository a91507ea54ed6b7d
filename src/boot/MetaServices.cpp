/*
 * Holds the one shared MetaServices, built empty on first use.
 */
#include "src/boot/MetaServices.h"

MetaServices& MetaServices::Current() {
    static MetaServices services;
    return services;
}
