/*
 * Sorts trials into groups by giving each a pair of numbers, the place of its participant and
 * session and the place of its condition, and letting an ordered map sort by them. Groups point at
 * the caller's trials and do not copy them.
 */
#include "Grouping.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace report {

std::vector<std::string> ConditionOrder(const std::vector<Trial>& trials) {
    std::set<std::string> named;
    for (const Trial& trial : trials)
        if (!trial.Condition.empty())
            named.insert(trial.Condition);
    std::vector<std::string> order;
    // erase returns how many it removed, so this both tests for "control" and keeps it from being
    // listed twice.
    if (named.erase("control"))
        order.push_back("control");
    order.insert(order.end(), named.begin(), named.end());
    return order;
}

std::vector<Group> GroupTrials(const std::vector<Trial>& trials) {
    const std::vector<std::string> conditions = ConditionOrder(trials);
    std::map<std::pair<std::string, std::string>, std::size_t> pairs; // first appearance
    std::map<std::pair<std::size_t, std::size_t>, Group> groups;      // by pair, then condition
    for (const Trial& trial : trials) {
        // The size is taken before the insertion, so new pairs get 0, 1, 2 and so on; a known pair
        // keeps its number.
        const std::size_t pair =
            pairs.try_emplace({trial.Participant, trial.Session}, pairs.size()).first->second;
        // A trial without a condition is not found and ranks after all the named ones.
        const std::size_t rank = static_cast<std::size_t>(
            std::find(conditions.begin(), conditions.end(), trial.Condition) - conditions.begin());
        Group& group = groups[{pair, rank}];
        // No trials yet means that the map has just created the group, so its labels are still to
        // be set.
        if (group.Trials.empty())
            group = Group{trial.Participant, trial.Session, trial.Condition, {}};
        group.Trials.push_back(&trial);
    }
    std::vector<Group> ordered;
    for (auto& [key, group] : groups)
        ordered.push_back(std::move(group));
    return ordered;
}

} // namespace report
