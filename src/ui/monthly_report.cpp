// The monthly box. Its figures come with the business month; until then the header draws nothing here.
#include "ui/monthly_report.h"

namespace mirandel {

void drawMonthlyBox(Game&) {}

}  // namespace mirandel
