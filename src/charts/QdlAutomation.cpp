// QdlAutomation.cpp - the client of the function-chart tool Quendal.
#include "charts/QdlAutomation.h"

using platform::Variant;

namespace {

// These three helpers wrap arguments the tool only reads. Arguments it writes back are passed with
// Variant::Ref instead, bound to the caller's own variable.
Variant S(const std::string& text) {
    return Variant::String(text);
}
Variant L(LONG value) {
    return Variant::Long(value);
}
Variant B(bool value) {
    return Variant::Bool(value);
}

} // namespace

// Properties are read from the tool at each call and nothing is cached here, so after a failed
// method they have to be read before another operation replaces them.
std::string QdlAutomation::GetSymbName() {
    return GetStringProperty(idSymbName);
}
std::string QdlAutomation::SymbValue() {
    return GetStringProperty(idSymbValue);
}
LONG QdlAutomation::ErrorCode() {
    // The fallback is -1 and not 0, because 0 means no error and a tool that cannot be asked must
    // not look like a success.
    return GetLongProperty(idErrorCode, kUnanswered);
}
std::string QdlAutomation::ErrorReason() {
    return GetStringProperty(idErrorReason);
}
std::string QdlAutomation::ListFile() {
    return GetStringProperty(idListFile);
}
std::string QdlAutomation::DropDescriptor(int number) {
    // Without this test a number of 0 would read id 10, the list file, and 6 would read id 16, the
    // instance text.
    if (number < 1 || number > 5) {
        return {};
    }
    // The descriptors have consecutive ids: number 3 reads 11 + 3 - 1 = 13.
    return GetStringProperty(idFirstDropDescriptor + number - 1);
}
std::string QdlAutomation::InstanceText() {
    return GetStringProperty(idInstanceText);
}
std::string QdlAutomation::ElementKind() {
    return GetStringProperty(idElementKind);
}

// The methods from here on pass their arguments by position to a late bound call, so the compiler
// cannot check count, order or types against the tool; a change in a list has to match the tool's
// table.
BOOL QdlAutomation::PrintDocuments() {
    return InvokeBoolMethod(idPrintDocuments, {});
}

BOOL QdlAutomation::InitializeTarget() {
    return InvokeBoolMethod(idInitializeTarget, {});
}

BOOL QdlAutomation::GenerateCode() {
    return InvokeBoolMethod(idGenerateCode, {});
}

BOOL QdlAutomation::GetSymbCountForNextTC(LONG element, LONG& instance, std::int16_t& symbolCount) {
    // The element goes in by value; the instance and the symbol count come back through the
    // references.
    return InvokeBoolMethod(idGetSymbCountForNextTC,
                            {L(element), Variant::Ref(instance), Variant::Ref(symbolCount)});
}

BOOL QdlAutomation::GetNextSymbolInformation(LONG instance, std::int16_t& more) {
    return InvokeBoolMethod(idGetNextSymbolInformation, {L(instance), Variant::Ref(more)});
}

BOOL QdlAutomation::SetOneSymbolValue(LONG instance, const std::string& symbolName,
                                      const std::string& value) {
    return InvokeBoolMethod(idSetOneSymbolValue, {L(instance), S(symbolName), S(value)});
}

BOOL QdlAutomation::StoreTC(LONG& instance, bool flag) {
    // The instance is passed by reference, so the tool can change the caller's handle; use the
    // variable's value after the call, not a copy taken before.
    return InvokeBoolMethod(idStoreTC, {Variant::Ref(instance), B(flag)});
}

BOOL QdlAutomation::SaveODB() {
    return InvokeBoolMethod(idSaveODB, {});
}

BOOL QdlAutomation::CreateElement(LONG context, const ElementValues& values) {
    // Ten arguments in a fixed order: the first flag stands between text6 and text7, the second
    // one at the end. Grouping the texts together would shift them into the wrong places.
    return InvokeBoolMethod(idCreateElement,
                            {L(context), S(values.text1), S(values.text2), S(values.text3),
                             S(values.text4), S(values.text5), S(values.text6), B(values.flag1),
                             S(values.text7), B(values.flag2)});
}

BOOL QdlAutomation::BuildSymbolContext(const std::string& file, const std::string& kind,
                                       std::int16_t& count, LONG& context) {
    // The context written back here is the kind of handle CreateElement takes as its first
    // argument.
    return InvokeBoolMethod(idBuildSymbolContext,
                            {S(file), S(kind), Variant::Ref(count), Variant::Ref(context)});
}

BOOL QdlAutomation::FindInstance(const std::string& instanceName, std::int16_t programNumber,
                                 LONG& instance, std::int16_t& symbolCount) {
    // The program number travels as a 16-bit value, matching the type PCProgramNumber returns,
    // while the instance handle written back is a LONG.
    return InvokeBoolMethod(idFindInstance, {S(instanceName), Variant::Short(programNumber),
                                             Variant::Ref(instance), Variant::Ref(symbolCount)});
}

BOOL QdlAutomation::DeleteInstance(LONG element) {
    return InvokeBoolMethod(idDeleteInstance, {L(element)});
}

BOOL QdlAutomation::EvaluateDropLocation(LONG x, LONG y) {
    // The answer only tells whether the call was done; the details of the location are read
    // afterwards through DropDescriptor.
    return InvokeBoolMethod(idEvaluateDropLocation, {L(x), L(y)});
}

BOOL QdlAutomation::UpdateInstanceName(LONG element, const std::string& newName) {
    return InvokeBoolMethod(idUpdateInstanceName, {L(element), S(newName)});
}

BOOL QdlAutomation::OpenInstance(LONG element) {
    // Takes the handle that FindInstance wrote back, so the lookup has to succeed first, on the
    // same connection.
    return InvokeBoolMethod(idOpenInstance, {L(element)});
}

BOOL QdlAutomation::PrepareSaveODB() {
    return InvokeBoolMethod(idPrepareSaveODB, {});
}

BOOL QdlAutomation::VirtualConnectionsInNM(bool on) {
    // One id serves both directions: the argument carries the new state, so the same method
    // switches on and off.
    return InvokeBoolMethod(idVirtualConnectionsInNM, {B(on)});
}

BOOL QdlAutomation::KeepPCDBConnAsVirtConn(bool on) {
    return InvokeBoolMethod(idKeepPCDBConnAsVirtConn, {B(on)});
}

BOOL QdlAutomation::QueryElementKind(const std::string& element, const std::string& mode) {
    return InvokeBoolMethod(idQueryElementKind, {S(element), S(mode)});
}

BOOL QdlAutomation::AcquireLock() {
    return InvokeBoolMethod(idAcquireLock, {});
}

BOOL QdlAutomation::ExitAutomation() {
    return InvokeBoolMethod(idExitAutomation, {});
}

BOOL QdlAutomation::DefaultSymbolValues(bool on) {
    return InvokeBoolMethod(idDefaultSymbolValues, {B(on)});
}

BOOL QdlAutomation::SetPCPageBreak(LONG element, std::int16_t kind, const std::string& value,
                                   const std::string& headline) {
    // The kind is sent as a 16-bit value, the element handle as a LONG; the two number types must
    // not be swapped.
    return InvokeBoolMethod(idSetPCPageBreak,
                            {L(element), Variant::Short(kind), S(value), S(headline)});
}
