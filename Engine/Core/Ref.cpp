/*
 * Gives each `Entity` an id of slot and generation from shared tables, and reports empty
 * references and exceptions.
 */
#include "Engine/Core/Ref.h"

#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"

Entity::Entity() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(generations.size()));
        generations.push_back(1);
    }
    id = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Entity::~Entity() {
    // A reused slot thus gets a new id: {0, 1} is followed by {0, 2}, which an old id doesn't
    // equal.
    ++generations[id.slot];
    freeSlots.push_back(id.slot);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw std::logic_error("used an empty Ref<" + name + ">");
}

void LogException(const Entity* culprit, const std::exception& error) {
    Log::Write(LogType::Exception, culprit ? Concat(culprit->Path(), ": ", error.what()) : error.what());
}
