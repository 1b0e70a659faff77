// The incident roll and effects. Until the incident table arrives no month brings an incident.
#include "sim/incidents.h"

namespace mirandel {

void rollIncident(Game&) {}

void applyIncidentEffects(Game&) {}

std::string incidentMessage(const Game& g) {
    if (g.s.incident == kCatastrophe) return "巨大隕石が落下した。( THE END）";
    return "";
}

}  // namespace mirandel
