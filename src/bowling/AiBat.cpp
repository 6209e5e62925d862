#include "bowling/AiBat.h"

#include "batting/RunBetweenWickets.h"

namespace dm {

void AiBat::Enable() {
    Listen(RunBetweenWickets::RunHappening, &AiBat::ColliderOFF);
    Listen(RunBetweenWickets::RunDone, &AiBat::ColliderOn);
}

} // namespace dm
