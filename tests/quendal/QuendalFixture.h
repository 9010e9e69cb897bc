// QuendalFixture.h - a suite with a Varnel project P (node N1, circuit C1, type
// circuit T1 with a plain and a reference symbol) and both stand-ins registered.
#pragma once

#include "QuendalFailure.h"
#include "chart/ChartFile.h"
#include "chart/ChartPaths.h"
#include "clients/ProjectAdmin.h"
#include "platform/AutomationRegistration.h"
#include "platform/Path.h"
#include "platform/Profile.h"
#include "support/QuendalTool.h"
#include "support/RecordingBoxes.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"
#include "support/VarnelRegistration.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

class QuendalFixture : public ::testing::Test {
protected:
    QuendalFixture() {
        m_environment.Set("TESSARENV", m_folder.Path());
        // Values set in the shell that runs the tests would otherwise cause refusals or failures
        // nobody asked for.
        for (const char* variable : {"EOVRN_QUENDAL_FAIL", "EOVRN_QUENDAL_LOCKED",
                                     "EOVRN_VARNEL_REFUSE", "EOVRN_VARNEL_FAIL"}) {
            m_environment.Unset(variable);
        }
        EXPECT_TRUE(RegisterVarnel());
        EXPECT_TRUE(
            platform::WriteClassRegistration({"QDL32.ODB.*", BuildFolder() + "/libqdl.so",
                                              "QuendalCreateTool", ".ODB", "QuendalBindFile"}));
        EXPECT_TRUE(m_admin.CreateDispatch("VRN32.ProjectAdmin.4.1/0"));
        EXPECT_TRUE(m_admin.CreateProject("P", m_root));
        EXPECT_TRUE(m_admin.CreateNode("P", m_root, "N1"));
        EXPECT_TRUE(m_admin.CreateCircuit("P", m_root, "C1"));
        EXPECT_TRUE(m_admin.CreateTypeCircuit("P", m_root, "T1"));
        // Replaces the chart that CreateTypeCircuit wrote. The tests rely on these two symbols and
        // on the default 5 for LEVEL.
        quendal::Chart definition = quendal::EmptyChart(quendal::ChartKind::typeCircuit);
        definition.symbols = {{"LEVEL", "5"}, {"LEVEL_REF", "$$REF.Customer ID.Name"}};
        quendal::WriteChartFile(quendal::TypeCircuitFile(m_root, "P", "T1"), definition);
    }

    std::string ChartOf(quendal::ChartKind kind, const std::string& object) const {
        return quendal::ChartFile(m_root, "P", kind, object);
    }
    std::string NodeChart() const { return ChartOf(quendal::ChartKind::node, "N1"); }
    std::string CircuitChart() const { return ChartOf(quendal::ChartKind::circuit, "C1"); }
    quendal::Chart Read(const std::string& file) const { return quendal::ReadChartFile(file); }
    // Returns the bytes unparsed, so damaged charts can be compared too. A missing file gives an
    // empty string, just like an empty one.
    static std::string Text(const std::string& file) {
        std::ifstream in(platform::HostPath(file), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // A tool bound to a chart that holds the project lock.
    QuendalTool Locked(const std::string& chart) {
        QuendalTool tool;
        EXPECT_TRUE(tool.Bind(chart));
        EXPECT_TRUE(tool.AcquireLock()) << tool.Reason();
        return tool;
    }

    // Places a T1 instance named `name` in C1 with LEVEL = `level`; its handle.
    LONG PlaceTank(QuendalTool& tool, const std::string& name, const std::string& level) {
        LONG context = 0;
        std::int16_t count = 0;
        EXPECT_TRUE(tool.BuildSymbolContext("T1", "TC", context, count)) << tool.Reason();
        EXPECT_EQ(count, 2);
        EXPECT_TRUE(tool.SetOneSymbolValue(context, "LEVEL", level)) << tool.Reason();
        EXPECT_TRUE(tool.CreateElement(context, "", "TC", name, "0")) << tool.Reason();
        // CreateElement hands back no handle, so the new instance is looked up by name. Give each
        // tank in a chart its own name.
        LONG instance = 0;
        EXPECT_TRUE(tool.FindInstance(name, 0, instance, count));
        return instance;
    }

    // Declared first because m_root is built from it. Members are destroyed in reverse order, so
    // the folder outlasts m_admin and the others.
    TemporaryFolder m_folder;
    ScopedEnvironment m_environment;
    RecordingBoxes m_boxes;
    std::string m_root = m_folder / "root";
    ProjectAdmin m_admin;
};
