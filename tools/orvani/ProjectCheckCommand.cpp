// ProjectCheckCommand.cpp - `orvani project check [--repair]`: whether the session's
// project's map, node charts, Varnel tree, host aspects and lock agree (ProjectCheck.h),
// one line per disagreement with what a repair does; with --repair the repair runs
// and says what it did. Exit 0 when nothing was found (or is left after the repair),
// 1 otherwise.
#include "Commands.h"

#include "HostCaller.h"
#include "HostProject.h"
#include "ProjectCheck.h"
#include "Suite.h"
#include "host/AspectStatus.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

namespace {

void PrintFindings(const std::vector<projectcheck::Finding>& findings) {
    for (const auto& finding : findings) {
        std::cout << projectcheck::DisagreementWords(finding.kind) << ": " << finding.what
                  << "\n    repair: " << finding.repair << "\n";
    }
}

int CheckProject(const CommandContext& context, bool repair) {
    const Suite suite(Suite::Locate(context.suiteOption));
    suite.Enter();
    HostProject host(context);
    projectcheck::Project project{suite.Settings().projectRoot, host.Name(),
                                  std::set<std::int32_t>()};
    for (const auto& aspect : host.Database().Aspects(host.Id())) {
        project.hostAspects->insert(static_cast<std::int32_t>(aspect.id));
    }
    if (!repair) {
        const auto findings = projectcheck::Check(project);
        PrintFindings(findings);
        std::cout << findings.size() << " disagreement(s) found\n";
        return findings.empty() ? kTrue : kFalse;
    }
    const projectcheck::RepairOutcome outcome = projectcheck::Repair(project);
    if (!outcome.refused.empty()) {
        std::cout << "not repaired: " << outcome.refused << "\n";
        return kFalse;
    }
    for (const std::string& done : outcome.done) {
        std::cout << "repaired: " << done << "\n";
    }
    for (const std::string& held : outcome.held) {
        std::cout << "left alone: " << held << "\n";
    }
    // The host said the circuits were inserted; it says now what the map says.
    for (const std::int32_t aspect : outcome.unplacedAspects) {
        host.Database().SetAspectStatus(aspect, kNotInsertedStatus);
        std::cout << "repaired: the host's aspect " << aspect << " is marked "
                  << kNotInsertedStatus << "\n";
    }
    PrintFindings(outcome.left);
    std::cout << outcome.left.size() << " disagreement(s) left\n";
    return outcome.left.empty() ? kTrue : kFalse;
}

} // namespace

void AddProjectCheckCommand(CLI::App& project, CommandContext& context) {
    auto repair = std::make_shared<bool>(false);
    // A map or chart that cannot be read is the suite's error (exit 3), not a finding.
    auto* check = WithExample(
        project.add_subcommand(
            "check", "list where the session's project's mapping file, node charts, Varnel "
                     "tree, host aspects and map lock disagree, each with what --repair would do"),
        "orvani project check\norvani project check --repair",
        "Exit 0 when nothing is found (or left after the repair), 1 otherwise. The repair "
        "changes charts only under the chart tool's project lock.");
    check->add_flag("--repair", *repair,
                    "mend what can be mended without losing data, under the map's lock");
    check->callback([&context, repair] { context.exitCode = CheckProject(context, *repair); });
}
