#pragma once

#include "match/DeliveredBall.h"

namespace dm {

/// The player's delivery at the bottles. With nobody to field it, it ends the delivery wherever it stops.
class BallMG : public DeliveredBall {
public:
    BallMG();

private:
    void ContactStart(const Contact& contact) override;
    void ContactDuring(const Contact& contact) override;
};

} // namespace dm
