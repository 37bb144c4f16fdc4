#include "KoyomiUnit.h"
#include "abort.h"
#include "application.h"
#include "program.h"

int main(int argc, char** argv) {
    wa::Application application(argc, argv);
    int status = 0;
    wa::DropAbort([&] {
        TForm1 form;
        status = wa::RunMainForm(form);
    });
    return status;
}
