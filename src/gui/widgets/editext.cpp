/*
 * Filters typed characters before the text field sees them; a refused one gives 0 and changes
 * nothing.
 */
#include "gui/widgets/editext.h"

#include "engine/gfx/font.h"
#include "engine/ui/uidelete.h"

namespace {

constexpr char16_t kRefused[] = u"@#$%^&*()_+=\\|/'\"]}[{:;~`<>.,?";
static_assert(sizeof kRefused / sizeof kRefused[0] == 31, "30 refused characters");

} // namespace

bool isNameCharRefused(int character)
{
    // The array holds the closing zero as its 31st entry, which the test of c skips.
    for (const char16_t c : kRefused)
        if (c && c == character)
            return true;
    return false;
}

int UIEditExt::OnChar(int character, int flags)
{
    cUIDispatch dispatch;
    const char16_t glyph[2] = {static_cast<char16_t>(character), 0};
    // The range is tested first, so a code cut by the cast is not measured.
    if (character <= 0 || character > 0xFFFF || grTextWidthW(mFont, glyph, 1) == 0)
        return 0;
    if (isNameCharRefused(character) || (character == ' ' && Cursor() == 0))
        return 0;
    return UIEditIE::OnChar(character, flags);
}
