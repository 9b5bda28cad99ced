/*
 * Runs a script on the plug-in's window and turns a module not loaded, no window or unexpected
 * message boxes into failures of the running test.
 */
#include "driver.h"

#include <gtest/gtest.h>

namespace wt {

void RunWindow(Plugin& plugin, const std::function<void(Driver&)>& script) {
    ASSERT_NE(plugin.Module(), nullptr) << "DLLQuendralscope.dll did not load";
    const Plugin::Report report = plugin.Run(script);
    EXPECT_TRUE(report.windowShown) << "the plug-in's window did not appear";
    for (const std::string& box : report.unexpectedBoxes) ADD_FAILURE() << "unexpected message box: " << box;
}

}  // namespace wt
