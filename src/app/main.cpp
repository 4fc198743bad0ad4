/*
 * Hands the arguments to runQuorvex and returns its exit status.
 */
#include "app/program.h"

int main(int argc, char** argv) { return quorvex::app::runQuorvex(argc, argv); }
