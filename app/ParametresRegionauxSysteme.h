#pragma once

// Takes the decimal separator, the short date and the long time formats of
// the user's locale (QLocale::system()) for the whole program. The
// time-zone name some locales add to the long time is left out: a report
// line starts with the time alone.
void AdopterParametresRegionauxDuSysteme();
