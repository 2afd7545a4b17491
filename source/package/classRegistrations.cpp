#include "kvcore.h"
#include "kvsigx/ranges/rangeInitializers.h"

namespace nKVSIGR100 {
namespace {

using nKVOBM100::abstractClass;
using nKVOBM100::concreteClass;

// Every class that the framework can ask for by name, in the order of registration.
// clang-format off
constexpr std::initializer_list<nKVOBM100::tClassImplementation> kClasses = {
    // The 832x family, and the timing arbitrator

    // The 831x and 834x families

    // Range initializers
#define KV_RANGE_INITIALIZER(family, group, table) \
    concreteClass<nKVSIGX100::family::t##group##AttributeRangeInitializer>(),
#include "kvsigx/ranges/rangeInitializers.def"
#undef KV_RANGE_INITIALIZER

    // Experts

    // Lumabox calibration, and the calibration managers of every family

    // The 832x device expert, the USB driver clients and the topographies

    // Interfaces

    // Settings records and calibration maps
};
// clang-format on

// Made before the package events of the load, and destroyed after those of the unload.
[[gnu::init_priority(1000)]] const nKVOBM100::tClassRegistrations registrations({kClasses.begin(), kClasses.size()});

}  // namespace
}  // namespace nKVSIGR100
