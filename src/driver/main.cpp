#include "driver/esecuzione.h"

int main(int argc, char** argv) { return EseguiTabulon(argc, argv); }
