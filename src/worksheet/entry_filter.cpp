#include "entry_filter.h"

char16_t filterTypedCharacter(char16_t typed, const QString& currentText) {
    constexpr char16_t kBackspace = 8;
    constexpr char16_t kDropped = 0;
    if (typed == kBackspace || (typed >= u'0' && typed <= u'9'))
        return typed;
    if (typed == u',' || typed == u'.')
        return currentText.contains(u',') ? kDropped : u',';
    return kDropped;
}
