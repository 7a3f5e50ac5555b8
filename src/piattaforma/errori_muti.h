// Standard error silenced for a while: the workbook library prints its own
// English lines there ("[ERROR][path/of/its/source.c:123]: ..."), where the
// program's message says what failed. What the program itself has to say
// goes out before (its messages are written whole as soon as they end).
#pragma once

void ZittisciErrori();
void RidaiErrori();
