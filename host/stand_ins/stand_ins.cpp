#include "host/stand_ins/stand_ins.h"

#include "host/stand_ins/service.h"

namespace host {

void registerStandIns() {
  stand_ins::offerReferences();
  stand_ins::offerFittings();
  stand_ins::offerMaterialPrices();
  stand_ins::offerWorkstations();
  stand_ins::offerSketches();
}

}  // namespace host
