#pragma once

#include <optional>

namespace game {

// A component whose saved state is a section of the main save: it is handed
// the section when its turn in the load comes, and its live record is written
// back into the main save.
template <class TSection>
class ISavedSection {
public:
    using SectionType = TSection;

    virtual ~ISavedSection() = default;

    // Takes the section of the loaded main save; none when the save holds
    // none (a first start), and the owner then makes its own default.
    virtual void Load(std::optional<TSection> section) = 0;
    // The live record that the main save stores for this owner.
    virtual const TSection& GetSectionData() const = 0;
    // The section a newly built main save holds for this owner before the
    // owner is loaded; none leaves it empty.
    virtual std::optional<TSection> FreshSection() const { return std::nullopt; }
};

namespace detail {
template <class TSection>
TSection SavedSectionOf(const ISavedSection<TSection>*);
}  // namespace detail

// The section type of a component that implements ISavedSection<TSection>.
template <class TOwner>
using SavedSectionTypeOf = decltype(detail::SavedSectionOf(static_cast<const TOwner*>(nullptr)));

}  // namespace game
