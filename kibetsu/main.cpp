/*
 * Starts the application with the period form as its main window.
 */
#include "KibetsuUnit.h"
#include "program.h"

int main(int argc, char** argv) {
    return wa::RunProgram<TForm1>(argc, argv, {"kibetsu", "org.wacontrols.kibetsu"});
}
