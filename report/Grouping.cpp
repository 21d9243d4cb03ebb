#include "Grouping.h"

#include <map>
#include <utility>

namespace report {

std::vector<Group> GroupTrials(const std::vector<Trial>& trials) {
    std::vector<Group> groups;
    std::map<std::pair<std::string, std::string>, std::size_t> index;
    for (const Trial& trial : trials) {
        const auto [found, added] =
            index.try_emplace({trial.Participant, trial.Session}, groups.size());
        if (added)
            groups.push_back(Group{trial.Participant, trial.Session, {}});
        groups[found->second].Trials.push_back(&trial);
    }
    return groups;
}

} // namespace report
