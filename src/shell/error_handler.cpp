/*
 * Resumes at Route::restart after any error, leaving the app untouched.
 */
#include "shell/error_handler.h"

namespace quorvex::shell {

Route handleError(App&) { return Route::restart; }

}  // namespace quorvex::shell
