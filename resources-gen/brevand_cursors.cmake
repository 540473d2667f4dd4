# Brevand's cursor images, drawn into its bundle's Resources.
pd_add_pdf_art(Brevand brevand_cursors Brevand_cursor_images "Drawing Brevand's cursor images")
