// What a column's header means, in plain words, for the legend a page prints
// under each table: the header is a short code (In, Qu, TOT...), which a
// reader in the hall need not know.
#pragma once

// The meaning of the column of `campo` (CodiceCampo, a statistics column or
// COLONNA_SPAREGGIO, ordinamento/campi.h) in a table of `tipoTabella`
// (TipoTabella); null for a column that needs none (a name, an empty one).
const char* SpiegazioneColonna(int campo, int tipoTabella);

// The meanings of the texts of the tie-break column, one line each, for the
// table's kind; ends with a null.
const char* const* SpiegazioniSpareggio(int tipoTabella);
