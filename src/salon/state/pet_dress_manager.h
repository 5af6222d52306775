#pragma once

#include <map>
#include <string>

#include "shell/state/singleton.h"

namespace ravok {

class Pet;

/// Dresses pets in the outfits of `PetDressTemplate`, and remembers what each one wore so that it comes back in
/// something else. A null pet is ignored.
class PetDressManager : public Singleton<PetDressManager> {
public:
    static constexpr const char* m_petDefaultKey = "Pet";

    PetDressManager();

    /// The table key of the pet's outfit ("Pet02_01").
    static std::string getReadKey(const Pet* pet);

    /// Puts on the outfit of the pet's dress group.
    void loadOld(Pet* pet) const;
    /// Puts on a street outfit that the pet did not wear on its last visit.
    void getNew(Pet* pet);
    /// Puts on the outfit in which pets are groomed.
    void loadGame(Pet* pet) const;

private:
    std::map<int, int> m_lastGroupByPetTag;
};

} // namespace ravok
