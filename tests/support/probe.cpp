/*
 * Registers both probe types with the engine and keeps the journal that callbacks write and tests
 * take.
 */
#include "support/probe.h"

DEFINE_TYPE(Probe) {
    FIELD(number).Main();
    FIELD(nodes);
    FIELD(other);
    FIELD(part);
    FIELD(onSignal);
    OPERATION(Note);
}

DEFINE_TYPE(OrderedProbe) {
    type.CreationOrder(-1);
    type.StartOrder(1);
}

std::string Probe::TakeJournal() { return Join(std::exchange(*journal, {}), " "); }

void Probe::Note(const std::string& what) {
    const std::string entry = Node()->Name() + "." + what;
    // Written before the reaction runs, so entries that the reaction causes come after it.
    journal->push_back(entry);
    if (reactions->contains(entry)) reactions->at(entry)(*this);
}
