#pragma once

#include "playtest/Bot.h"

#include <map>
#include <string>

namespace dm::playtest {

/// While it lives, takes a picture of each kind of moment in the current match scene, if the bot takes any.
class Photographer {
public:
    explicit Photographer(Bot& bot);
    ~Photographer();
    Photographer(const Photographer&) = delete;
    Photographer& operator=(const Photographer&) = delete;

private:
    void Watch();
    std::string Prefix() const;

    Bot& bot;
    std::map<std::string, double> since; ///< when each moment that holds now began
};

} // namespace dm::playtest
