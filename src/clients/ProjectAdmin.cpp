// ProjectAdmin.cpp - the client of the Varnel project administration server.
#include "clients/ProjectAdmin.h"
#include "clients/ProjectAdminIds.h"

using namespace projectadmin;
using platform::Variant;

namespace {

// Together with L this fixes the type of each argument sent to the server: texts go as strings,
// numbers as longs. The argument lists below use these two, except where a text has to come back.
Variant S(const std::string& text) {
    return Variant::String(text);
}
Variant L(LONG value) {
    return Variant::Long(value);
}

// One template serves value arrays of different lengths, with N deduced from the array type.
// Project and root come first, then the values in array order, so an array of 3 gives 5 arguments.
// The order of the array is therefore the order in which the server receives them.
template <std::size_t N>
std::vector<Variant> ImportArguments(const std::string& project, const std::string& root,
                                     const std::array<std::string, N>& values) {
    std::vector<Variant> args{S(project), S(root)};
    for (const std::string& value : values) {
        args.push_back(S(value));
    }
    return args;
}

} // namespace

// Reads a property of the server and takes no arguments, so what it returns depends on what the
// server did before.
std::string ProjectAdmin::LastObjectName() {
    return GetStringProperty(idLastObjectName);
}
std::string ProjectAdmin::LastCopyName() {
    return GetStringProperty(idLastCopyName);
}
// Passes kUnanswered with the id, which the two name properties above have no counterpart for.
// Callers should keep that value apart from the error numbers.
LONG ProjectAdmin::LastError() {
    return GetLongProperty(idLastError, kUnanswered);
}

// The pattern for the methods below: the id selects the server's method, and the arguments are
// passed by position without names. Changing their order still compiles, because most are plain
// strings, but sends the wrong values.
BOOL ProjectAdmin::CreateCircuit(const std::string& project, const std::string& root,
                                 const std::string& name) {
    return InvokeBoolMethod(idCreateCircuit, {S(project), S(root), S(name)});
}

BOOL ProjectAdmin::CreateTypeCircuit(const std::string& project, const std::string& root,
                                     const std::string& name) {
    // Takes the same arguments as CreateCircuit, so only the id tells the server that a type
    // circuit is meant.
    return InvokeBoolMethod(idCreateTypeCircuit, {S(project), S(root), S(name)});
}

BOOL ProjectAdmin::CreateProject(const std::string& project, const std::string& root) {
    return InvokeBoolMethod(idCreateProject, {S(project), S(root)});
}

BOOL ProjectAdmin::SetOptions(const std::string& project, const std::string& root) {
    // Only the project and its root are sent, no option values, so the caller cannot pass settings
    // through this call.
    return InvokeBoolMethod(idSetOptions, {S(project), S(root)});
}

BOOL ProjectAdmin::AddAdministrationData(const std::string& project, const std::string& root,
                                         const std::string& text, LONG value) {
    // The text goes before the number; the number is sent as a long and not turned into text.
    return InvokeBoolMethod(idAddAdministrationData, {S(project), S(root), S(text), L(value)});
}

BOOL ProjectAdmin::CreateNode(const std::string& project, const std::string& root,
                              const std::string& name) {
    return InvokeBoolMethod(idCreateNode, {S(project), S(root), S(name)});
}

BOOL ProjectAdmin::OpenFunctionChart(const std::string& project, const std::string& root,
                                     const std::string& object, LONG kind) {
    // The kind is passed on as it is, without a range check here, so a wrong number is first
    // noticed by the server.
    return InvokeBoolMethod(idOpenFunctionChart, {S(project), S(root), S(object), L(kind)});
}

BOOL ProjectAdmin::DeleteObject(const std::string& project, const std::string& root,
                                const std::string& object, LONG typeNumber) {
    // The type number goes along with the name, and neither is checked here. The caller has to
    // make sure that both belong to the same object.
    return InvokeBoolMethod(idDeleteObject, {S(project), S(root), S(object), L(typeNumber)});
}

BOOL ProjectAdmin::OpenSummaryForm(const std::string& project, const std::string& root,
                                   const std::string& object, LONG typeNumber) {
    return InvokeBoolMethod(idOpenSummaryForm, {S(project), S(root), S(object), L(typeNumber)});
}

BOOL ProjectAdmin::Convert(const std::string& project, const std::string& root,
                           const std::string& object) {
    // Convert, Extract, Split and Concatenate send the same three strings. Only the id separates
    // them, so a mixed-up id would compile and start a different operation on the object.
    return InvokeBoolMethod(idConvert, {S(project), S(root), S(object)});
}

BOOL ProjectAdmin::Extract(const std::string& project, const std::string& root,
                           const std::string& object) {
    return InvokeBoolMethod(idExtract, {S(project), S(root), S(object)});
}

BOOL ProjectAdmin::Split(const std::string& project, const std::string& root,
                         const std::string& object) {
    return InvokeBoolMethod(idSplit, {S(project), S(root), S(object)});
}

BOOL ProjectAdmin::OpenSourceText(const std::string& project, const std::string& root,
                                  const std::string& object, LONG typeNumber) {
    return InvokeBoolMethod(idOpenSourceText, {S(project), S(root), S(object), L(typeNumber)});
}

BOOL ProjectAdmin::OpenNodeStructureChart(const std::string& project, const std::string& root,
                                          const std::string& node) {
    // Needs no kind or type number, unlike OpenFunctionChart, as the method itself stands for one
    // sort of chart.
    return InvokeBoolMethod(idOpenNodeStructureChart, {S(project), S(root), S(node)});
}

BOOL ProjectAdmin::OpenOnline(const std::string& project, const std::string& root,
                              const std::string& node) {
    return InvokeBoolMethod(idOpenOnline, {S(project), S(root), S(node)});
}

BOOL ProjectAdmin::Concatenate(const std::string& project, const std::string& root,
                               const std::string& object) {
    return InvokeBoolMethod(idConcatenate, {S(project), S(root), S(object)});
}

BOOL ProjectAdmin::LockUnlock(const std::string& project, const std::string& root,
                              const std::string& object, LONG typeNumber) {
    // No argument says whether to lock or to unlock, so the caller cannot choose the direction
    // through this call.
    return InvokeBoolMethod(idLockUnlock, {S(project), S(root), S(object), L(typeNumber)});
}

BOOL ProjectAdmin::OpenCommunicationConfiguration(const std::string& project,
                                                  const std::string& root) {
    return InvokeBoolMethod(idOpenCommunicationConfiguration, {S(project), S(root)});
}

BOOL ProjectAdmin::PrintList(const std::string& project, const std::string& root, LONG kind) {
    // The number follows directly after the root, as a list has no object name to send.
    return InvokeBoolMethod(idPrintList, {S(project), S(root), L(kind)});
}

BOOL ProjectAdmin::CopyObject(const std::string& sourceProject, const std::string& sourceRoot,
                              const std::string& sourceObject, const std::string& targetProject,
                              const std::string& targetRoot, const std::string& targetObject,
                              LONG typeNumber, LONG withSource) {
    // Eight arguments: three for the source, three for the target, then the two numbers. The first
    // six are all strings, so swapping source and target would not be caught by the compiler.
    return InvokeBoolMethod(idCopyObject,
                            {S(sourceProject), S(sourceRoot), S(sourceObject), S(targetProject),
                             S(targetRoot), S(targetObject), L(typeNumber), L(withSource)});
}

BOOL ProjectAdmin::DeleteCA(const std::string& project, const std::string& root) {
    return InvokeBoolMethod(idDeleteCA, {S(project), S(root)});
}

BOOL ProjectAdmin::OpenProjectSummaryForm(const std::string& project, const std::string& root) {
    // The form for the whole project, so the object name and type number that OpenSummaryForm
    // sends are left out.
    return InvokeBoolMethod(idOpenProjectSummaryForm, {S(project), S(root)});
}

BOOL ProjectAdmin::OpenProjectNotesText(const std::string& project, const std::string& root) {
    return InvokeBoolMethod(idOpenProjectNotesText, {S(project), S(root)});
}

BOOL ProjectAdmin::ImportNode(const std::string& project, const std::string& root,
                              const NodeImportValues& values) {
    // The values go in as one array and leave as separate string arguments. Adding a value to the
    // array type lengthens the server call by one argument, with no change needed here.
    return InvokeBoolMethod(idImportNode, ImportArguments(project, root, values));
}

BOOL ProjectAdmin::ImportCircuit(const std::string& project, const std::string& root,
                                 const CircuitImportValues& values) {
    return InvokeBoolMethod(idImportCircuit, ImportArguments(project, root, values));
}

BOOL ProjectAdmin::ImportTypeCircuit(const std::string& project, const std::string& root,
                                     const CircuitImportValues& values) {
    // Shares CircuitImportValues with ImportCircuit, so a change to that type alters the arguments
    // of both calls.
    return InvokeBoolMethod(idImportTypeCircuit, ImportArguments(project, root, values));
}

BOOL ProjectAdmin::ShowFile(const std::string& path) {
    // The path is the only argument; project and root, which the other methods send first, are not
    // needed here.
    return InvokeBoolMethod(idShowFile, {S(path)});
}

BOOL ProjectAdmin::UpdateQdlData(const std::string& project, const std::string& root,
                                 std::string& text1, std::string& text2) {
    // The two texts are passed by reference, so the server's answers can reach the caller's
    // strings. Both variables must live until the call returns. Wrapping them with S instead would
    // send copies, and the caller would see no change.
    return InvokeBoolMethod(idUpdateQdlData,
                            {S(project), S(root), Variant::Ref(text1), Variant::Ref(text2)});
}
